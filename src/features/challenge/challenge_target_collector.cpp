/*
 * Keeps the count of one target. A fruit of the wanted level launches an icon, which stays in
 * `_collectingTargets` until it lands. `_targetRemain` falls only at the landing, so
 * `TargetRemain` subtracts the icons in flight. Each landing also refreshes the slot and asks the
 * manager to check for a win.
 */
#include "features/challenge/challenge_target_collector.h"

#include "engine/core/object_pool.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/challenge/challenge_target.h"
#include "features/challenge/challenge_target_manager.h"
#include "game/box/fruit.h"
#include "game/config/config_manager.h"

namespace fenwold {
namespace {

constexpr float kStampScale = 2.5f;
constexpr float kStampSeconds = 0.1f;
constexpr float kBumpScale = 0.8f;
constexpr float kBumpInSeconds = 0.1f;
constexpr float kBumpOutSeconds = 0.15f;

}  // namespace

void ChallengeTargetCollector::OnEnable() {
    _mainCam = Camera::Main();
}

void ChallengeTargetCollector::SetTarget(const ChallengeTargetData& targetData) {
    _target = targetData;
    targetIcon->sprite = Cfg()->gameCfg.fruitConfigGroup.RequireFruit(_target.fruitLevel).icon;
    _targetRemain = _target.amount;
    UpdateRemainTarget(false);
}

int ChallengeTargetCollector::TargetRemain() const {
    // With 3 on the label and 2 icons in flight this gives 1. A landing lowers both numbers by
    // one, so the answer stays 1.
    return _targetRemain - static_cast<int>(_collectingTargets.size());
}

void ChallengeTargetCollector::TryCollect(const Fruit& fruit) {
    // Flights count here, so no more icons are launched than the target asks for: with 2 needed
    // and 2 in flight, a third fruit is ignored.
    if (fruit.Level() != _target.fruitLevel || TargetRemain() <= 0) return;

    const Vec3 launchPoint = _mainCam->WorldToScreenPoint(fruit.GetTransform().Position());
    const Ref<ChallengeTarget> icon = ObjectPool::Spawn(Cfg()->gameCfg.fruitConfigGroup.challengeTargetPrefab,
                                                        launchPoint, &GetTransform());
    icon->Init(_target);
    _collectingTargets.push_back(icon);

    const auto land = [this, icon] {
        // The icon must leave the list along with the drop in the count, before the win check that
        // `OnCollected` leads to; otherwise `TargetRemain` would come out one too low.
        std::erase(_collectingTargets, icon);
        OnCollected();
    };
    icon->MoveTo(collectTrans->Position(), {this, land});
}

void ChallengeTargetCollector::OnCollected() {
    --_targetRemain;
    UpdateRemainTarget(true);
    ScaleTarget();
}

void ChallengeTargetCollector::UpdateRemainTarget(bool checkWin) {
    const bool isMet = _targetRemain <= 0;
    done->SetActive(isMet);
    if (isMet) {
        // The mark comes down like a stamp, from 2.5 times its size to its own.
        done->SetScale(kStampScale);
        Tweens::Scale(*done, 1, kStampSeconds).SetEase(Ease::InQuad);
    }
    targetRemainLabel->SetActive(!isMet);
    targetRemainLabel->SetText(std::to_string(_targetRemain));
    // `SetTarget` passes false because the manager is still adding slots then, and would judge the
    // level by those made so far.
    if (checkWin) ChallengeTargetManager::Instance()->CheckWin();
}

void ChallengeTargetCollector::ScaleTarget() {
    Transform& picture = targetIcon->GetTransform();
    // Landings can follow closely, and two sequences would pull at the same scale.
    Tweens::Kill(picture);
    Tweens::NewSequence(picture)
        .Append(Tweens::Scale(picture, kBumpScale, kBumpInSeconds))
        .Append(Tweens::Scale(picture, 1, kBumpOutSeconds).SetEase(Ease::OutBack));
}

Routine ChallengeTargetCollector::WaitForCollectComplete() {
    // The routine that waits is another object's, and may outlast the slot.
    const Ref<ChallengeTargetCollector> slot = this;
    while (slot && !slot->_collectingTargets.empty()) co_await NextFrame();
}

}  // namespace fenwold
