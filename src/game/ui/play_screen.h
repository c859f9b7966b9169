#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

class BoosterButtonLayout;
class FruitProgress;
class Text;

/// What the player sees around the box in a normal game.
class PlayScreen : public Panel<PlayScreen, UiPanelType::PlayScreen> {
public:
    void UpdateScore();
    void ToggleBoosterButtons(bool enable);
    void UpdateBoosterButtons();
    void ShowSetting();

    /// The row of boosters.
    Ref<SceneObject> buttons;
    Ref<FruitProgress> fruitProgress;
    Ref<BoosterButtonLayout> boosterButtonLayout;
    Ref<Text> score;
    Ref<Text> highScore;

private:
    void Init() override;
};

}  // namespace fenwold
