/*
 * Shows a fruit's icon, pops it up at its launch point and flies it to a given place. When it
 * lands, it tells the caller and goes back to the pool.
 */
#include "features/challenge/challenge_target.h"

#include "engine/core/object_pool.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/config/config_manager.h"

namespace fenwold {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void ChallengeTarget::Init(const ChallengeTargetData& data) {
    icon->sprite = Cfg()->gameCfg.fruitConfigGroup.RequireFruit(data.fruitLevel).icon;
}

Routine ChallengeTarget::MoveCoroutine(Vec3 position, Action onComplete) {
    const Vec3 launchPoint = GetTransform().Position();
    // The root jumps to the destination at once and only the picture goes back to the launch
    // point, so the flight is a local move to zero.
    GetTransform().SetPosition(position);
    visual->SetPosition(launchPoint);

    visual->SetScale(0);
    co_await Tweens::Scale(*visual, 1, kPopSeconds).SetEase(Ease::OutBack);
    const Tween flight = Tweens::LocalMove(*visual, {}, kFlightSeconds).SetEase(Ease::InQuad);
    co_await flight;

    // Called before the despawn, so the receiver can drop its reference before the pool hands the
    // icon out again.
    onComplete();
    ObjectPool::Despawn(GetSceneObject());
}

void ChallengeTarget::MoveTo(Vec3 position, Action onComplete) {
    StartRoutine(MoveCoroutine(position, std::move(onComplete)));
}

}  // namespace fenwold
