#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

class BoosterButtonLayout;
class ChallengeTargetManager;
class FruitProgress;
class Timer;
struct ChallengeLevelConfig;

/// What the player sees around the box in a challenge: the targets, the countdown and the boosters.
class ChallengePlayScreen : public Panel<ChallengePlayScreen, UiPanelType::ChallengePlayScreen> {
public:
    /// `levelConfig` is one of the configuration's own, which last for the run.
    static void Show(const ChallengeLevelConfig& levelConfig);

    /// In seconds.
    void AddTime(int time);
    void UpdateBoosterButtons();
    void ShowSetting();

    Ref<ChallengeTargetManager> challengeTargetManager;
    Ref<FruitProgress> fruitProgress;
    Ref<BoosterButtonLayout> boosterButtonLayout;
    Ref<Timer> timer;

private:
    void Init() override;

    const ChallengeLevelConfig* _levelConfig = nullptr;
};

}  // namespace fenwold
