/*
 * Finds the fruits that a booster may act on, applies the effect and spends the stock afterwards.
 * Removing the small fruits is done within one call. Removing or upgrading one fruit sets a flag,
 * and Update then marks the targets and waits for a tap, while the shake runs as a coroutine. The
 * three flags behind IsUsingBooster hold back aiming and the start of another tap mode or shake. A
 * start event and an end event enclose each use.
 */
#include "game/booster/booster_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/game_time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "game/audio/audio_assistant.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/box/fruit_spawner.h"
#include "game/config/config_manager.h"
#include "game/game_manager.h"
#include "studio/constants.h"
#include "studio/utils/interface.h"
#include "studio/utils/mv_input.h"
#include "studio/utils/tweening.h"
#include "studio/utils/yielders.h"

namespace fenwold {
namespace {

// Inclusive: a fruit of level 2 is still small, one of level 3 is not.
constexpr int kLargestSmallLevel = 2;
/// In world units, so that a finger need not hit a small fruit exactly.
constexpr float kTapRadius = 0.2f;
constexpr float kShakeZoom = 1.2f;
constexpr float kZoomSeconds = 0.3f;
constexpr float kShakeSeconds = 2;

const char* NoTargetMessage(BoosterType type) {
    switch (type) {
        case BoosterType::RemoveSmallFruit:
            return "There is no small fella in box!";
        case BoosterType::RemoveOneFruit:
        case BoosterType::Shake:
            return "There is no fella in box!";
        case BoosterType::UpgradeOneFruit:
            return "There is no upgradable fella in box!";
    }
    return "";
}

}  // namespace

void BoosterController::Start() {
    _mainCam = Camera::Main();
    // The condition is added to the dropper's own, so a press aims only if this one holds too.
    fruitSpawner->canControl.Add({this, &BoosterController::AllowsAiming});
}

bool BoosterController::AllowsAiming() const {
    // The press that picked a fruit must not drop one as well, whichever of the two sees it first.
    return !IsUsingBooster() && _tapModeEndFrame != Time::FrameCount();
}

const std::vector<Ref<Fruit>>& BoosterController::Fruits() const {
    return FruitManager::Instance()->Fruits();
}

bool BoosterController::IsTarget(BoosterType type, const Fruit& fruit) const {
    switch (type) {
        case BoosterType::RemoveSmallFruit:
            return fruit.Level() <= kLargestSmallLevel;
        case BoosterType::RemoveOneFruit:
        case BoosterType::Shake:
            return true;
        case BoosterType::UpgradeOneFruit:
            return fruit.Level() < Cfg()->gameCfg.fruitConfigGroup.GetMaxFruitLevel();
    }
    return false;
}

bool BoosterController::HasTarget(BoosterType type) const {
    return std::ranges::any_of(Fruits(), [&](const Ref<Fruit>& fruit) { return IsTarget(type, *fruit); });
}

bool BoosterController::CanUseBooster(BoosterType type, std::string& message) const {
    // Written whatever the result, so the text means something only when the return value is
    // false.
    message = NoTargetMessage(type);
    return HasTarget(type);
}

void BoosterController::OnUseBooster(BoosterType type) {
    int& stock = Gm()->Data().user.boosterQuantityMap[type];
    if (stock > 0) --stock;
}

void BoosterController::RemoveSmallFruits() {
    onStartUsingBooster->RaiseEvent();
    // Walks a copy, because RemoveFruit erases from the list that Fruits() refers to.
    for (const Ref<Fruit>& fruit : std::vector(Fruits())) {
        if (IsTarget(BoosterType::RemoveSmallFruit, *fruit))
            FruitManager::Instance()->RemoveFruit(*fruit, true);
    }
    OnUseBooster(BoosterType::RemoveSmallFruit);
    AudioAssistant::Shot(TypeSound::FruitDisappear);
    onEndUsingBooster->RaiseEvent();
}

void BoosterController::StartRemoveOneFruit() {
    if (IsUsingBooster()) return;
    // Set before the event goes out, so a listener that asks IsUsingBooster already gets true.
    _isRemovingFruit = true;
    OfferTargets(BoosterType::RemoveOneFruit);
    onStartUsingBooster->RaiseEvent();
}

void BoosterController::StartUpgradeOneFruit() {
    if (IsUsingBooster()) return;
    _isUpgradingFruit = true;
    OfferTargets(BoosterType::UpgradeOneFruit);
    onStartUsingBooster->RaiseEvent();
}

void BoosterController::OfferTargets(BoosterType type) {
    for (const Ref<Fruit>& fruit : Fruits()) {
        if (IsTarget(type, *fruit)) fruit->EnableIndicator();
    }
}

void BoosterController::Update() {
    if (!IsWaitingForTap()) return;
    // The two flags are never set together, as each start returns early while a booster is in use,
    // so one test tells which mode it is.
    const BoosterType type = _isRemovingFruit ? BoosterType::RemoveOneFruit : BoosterType::UpgradeOneFruit;
    // Merges can use up the last target while the player hesitates. The mode then ends without
    // spending anything.
    if (!HasTarget(type)) return EndTapMode();
    // A mode paid for waits through a lost game for the continue: the frozen box takes no tap meanwhile.
    if (_hasPlayEnded) return HideTargets();
    // The pile may still be merging, and a new fruit comes without a mark.
    OfferTargets(type);

    const Ref<Fruit> fruit = TappedFruit();
    // A tap that misses, or hits a fruit that is no target, leaves the mode waiting for another.
    if (!fruit || !IsTarget(type, *fruit)) return;
    if (_isRemovingFruit) {
        RemoveFruit(*fruit);
    } else {
        UpgradeFruit(*fruit);
    }
    OnUseBooster(type);
    EndTapMode();
}

Ref<Fruit> BoosterController::TappedFruit() const {
    // A press on a popup is not meant for the fruit behind it.
    if (!MVInput::IsMouseDown() || Utils::HasElementAtMousePos()) return nullptr;
    const Vec2 point = _mainCam->ScreenToWorldPoint(MVInput::GetMousePosition()).XY();
    const Ref<Collider2D> hit = Physics2D::OverlapCircle(point, kTapRadius, fruitLayer);
    // The fruit is looked up on the body that the collider belongs to, since the collider itself
    // may sit on a child object.
    const Ref<Rigidbody2D> body = hit ? hit->AttachedRigidbody() : nullptr;
    return body ? body->GetComponent<Fruit>() : nullptr;
}

void BoosterController::RemoveFruit(Fruit& fruit) {
    FruitManager::Instance()->RemoveFruit(fruit, true);
    AudioAssistant::Shot(TypeSound::FruitDisappear);
}

void BoosterController::UpgradeFruit(Fruit& fruit) {
    FruitManager& box = *FruitManager::Instance();
    // The successor is made first, while the old fruit can still give its level and position. A
    // fruit of level 3 becomes one of level 4 in the same place and earns the merge score of level
    // 3, as a merge of two would.
    const Ref<Fruit> upgraded = box.SpawnFruit(fruit.Level() + 1, fruit.GetTransform().Position(), true);
    if (!upgraded) return;
    onFruitMerged->RaiseEvent(upgraded);
    onAddScore->RaiseEvent(Cfg()->gameCfg.fruitConfigGroup.RequireFruit(fruit.Level()).mergeScore);
    AudioAssistant::Shot(TypeSound::FruitMerge);
    // No burst here, because the new fruit already plays its spawn effect on this spot.
    box.RemoveFruit(fruit, false);
}

void BoosterController::HideTargets() {
    for (const Ref<Fruit>& fruit : Fruits()) fruit->DisableIndicator();
}

void BoosterController::EndTapMode() {
    _isRemovingFruit = false;
    _isUpgradingFruit = false;
    // With the flags cleared, IsUsingBooster no longer blocks aiming. The frame number does so
    // until the next frame, for the press that ended the mode.
    _tapModeEndFrame = Time::FrameCount();
    onEndUsingBooster->RaiseEvent();
    HideTargets();
}

void BoosterController::Shake() {
    if (!IsUsingBooster()) StartRoutine(ShakeRoutine());
}

Routine BoosterController::ShakeRoutine() {
    _isShaking = true;
    onStartUsingBooster->RaiseEvent();
    // Read before the zoom, to have the exact size to come back to: 5 grows to 6 and returns to 5.
    // The whole run takes about 0.3 + 2 + 0.3 seconds.
    const float restingSize = _mainCam->OrthographicSize();

    // Zoom out first, so that fruits thrown above the rim stay in view.
    co_await Utils::DOOrthoSize(*vCam, restingSize * kShakeZoom, kZoomSeconds);
    boxAnimator->SetTrigger(AnimatorParam::Shake);
    co_await Yielders::Get(kShakeSeconds);
    co_await Utils::DOOrthoSize(*vCam, restingSize, kZoomSeconds);

    // Cleared before the end event, so its listeners find the booster finished.
    _isShaking = false;
    OnUseBooster(BoosterType::Shake);
    onEndUsingBooster->RaiseEvent();
}

}  // namespace fenwold
