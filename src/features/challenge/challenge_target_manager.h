#pragma once

#include <vector>

#include "engine/core/template.h"
#include "game/config/challenge_config.h"
#include "studio/singleton.h"

namespace fenwold {

class ChallengeTargetCollector;
class Fruit;
class LayoutGroup;

/// Keeps a slot for each target of the level, and tells the controller when all are met. It is part of the
/// play screen, so it outlasts every challenge scene.
class ChallengeTargetManager : public MVSingletonDestroy<ChallengeTargetManager> {
public:
    /// `levelConfig` is one of the configuration's own, which last for the run.
    void Init(const ChallengeLevelConfig& levelConfig);
    /// For each fruit that a merge or an upgrade makes.
    void TryCollect(Ref<Fruit> fruit);

    // Both count the icons in flight as collected.
    /// With the amounts still to collect.
    std::vector<ChallengeTargetData> GetCurrentTargets() const;
    bool IsCollectedAll() const;

    /// Starts the win check, or starts it over, if every target is met.
    void CheckWin();
    void StopCheckingWin();
    /// Waits for each slot's icons in turn.
    Routine WaitForCollectComplete() const;
    Routine WaitForCheckWin() const;

    Template<ChallengeTargetCollector> collectorPrefab;
    Ref<LayoutGroup> collectorContainer;

private:
    Routine CheckWinCoroutine();

    std::vector<Ref<ChallengeTargetCollector>> _collectors;
    const ChallengeLevelConfig* _levelConfig = nullptr;
    bool _isCheckingWin = false;
};

}  // namespace fenwold
