#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

class Picture;
class RawImage;
class Text;

/// The result of a normal game. Its coins are paid on the way out.
class PopupGameOver : public Panel<PopupGameOver, UiPanelType::PopupGameOver> {
public:
    static void Show(const Picture& box);

    void GoHome();
    void Replay();
    void ClaimReward();
    void ShowEndLevelInter();

    Ref<RawImage> image;
    Ref<Text> scoreText;
    Ref<Text> highScoreText;
    /// One of the two headings shows.
    Ref<SceneObject> scoreTitle;
    Ref<SceneObject> newHighScore;
    Ref<Text> rewardText;

private:
    void Init() override;

    int _reward = 0;
};

}  // namespace fenwold
