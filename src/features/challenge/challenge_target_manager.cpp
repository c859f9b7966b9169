/*
 * Builds a slot for each target of the level, offers fruits to the slots and reports the win. Once
 * nothing is left to launch, a landing starts a routine that waits for the icons in flight and
 * then calls the controller's `Win`. `_isCheckingWin` stays up during that routine, so that
 * `WaitForCheckWin` can hold others back until it is over.
 */
#include "features/challenge/challenge_target_manager.h"

#include <algorithm>

#include "engine/ui/layout_group.h"
#include "features/challenge/challenge_controller.h"
#include "features/challenge/challenge_target_collector.h"
#include "game/box/fruit.h"
#include "studio/utils/interface.h"
#include "studio/utils/yielders.h"

namespace fenwold {
namespace {

constexpr float kSecondsBeforeWaiting = 0.1f;
constexpr float kSecondsBeforeWinning = 0.5f;

}  // namespace

void ChallengeTargetManager::Init(const ChallengeLevelConfig& levelConfig) {
    // Hiding the screen ends a win check halfway, and a time-out would wait for it for ever.
    StopCheckingWin();
    _levelConfig = &levelConfig;
    _collectors.clear();

    Transform& container = collectorContainer->GetTransform();
    Utils::DestroyChildren(container);
    container.DetachChildren();
    for (const ChallengeTargetData& target : _levelConfig->targetDatas) {
        _collectors.push_back(collectorPrefab.Instantiate(container));
        _collectors.back()->SetTarget(target);
    }
    collectorContainer->Recompute();
}

void ChallengeTargetManager::TryCollect(Ref<Fruit> fruit) {
    // The slots do not exclude one another: two that want the same fruit level would each launch
    // an icon for one fruit.
    for (const auto& collector : _collectors) collector->TryCollect(*fruit);
}

std::vector<ChallengeTargetData> ChallengeTargetManager::GetCurrentTargets() const {
    std::vector<ChallengeTargetData> targets;
    for (const auto& collector : _collectors) {
        targets.push_back({collector->Target().fruitLevel, collector->TargetRemain()});
    }
    return targets;
}

bool ChallengeTargetManager::IsCollectedAll() const {
    // True as well when there are no slots.
    return std::ranges::all_of(_collectors,
                               [](const auto& collector) { return collector->TargetRemain() <= 0; });
}

void ChallengeTargetManager::CheckWin() {
    if (!IsCollectedAll()) return;
    // Only one check runs at a time. If the last two icons are in flight, the first landing
    // already starts it and the second starts it over, so the pause before the win counts from the
    // last landing.
    StopAllRoutines();
    StartRoutine(CheckWinCoroutine());
}

void ChallengeTargetManager::StopCheckingWin() {
    StopAllRoutines();
    // A stopped routine does not reach its own last line, so the flag has to be lowered here.
    _isCheckingWin = false;
}

Routine ChallengeTargetManager::CheckWinCoroutine() {
    _isCheckingWin = true;
    co_await Yielders::Get(kSecondsBeforeWaiting);
    co_await WaitForCollectComplete();
    co_await Yielders::Get(kSecondsBeforeWinning);

    // An icon may land after the player has left, and asking for the controller would then create one.
    if (ChallengeController::HasInstance()) ChallengeController::Instance()->Win();
    // Lowered after `Win`, so whoever waits in `WaitForCheckWin` goes on with the win already
    // reported.
    _isCheckingWin = false;
}

Routine ChallengeTargetManager::WaitForCollectComplete() const {
    for (std::size_t i = 0; i < _collectors.size(); ++i) co_await _collectors[i]->WaitForCollectComplete();
}

Routine ChallengeTargetManager::WaitForCheckWin() const {
    while (_isCheckingWin) co_await NextFrame();
}

}  // namespace fenwold
