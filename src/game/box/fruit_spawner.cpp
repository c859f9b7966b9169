/*
 * Turns presses into aiming and drops, and keeps the claw filled. A press that passes `canControl`
 * starts a drag, each frame eases the claw after the finger, and the release hands the fruit to
 * the FruitManager and schedules a refill. The refill holds the level that was shown as next and
 * draws a new one for the preview. Hold also fits the aim range to the width of the new fruit.
 */
#include "game/box/fruit_spawner.h"

#include "engine/anim/animator.h"
#include "engine/core/game_time.h"
#include "engine/core/object_pool.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/config/config_manager.h"
#include "game/game_manager.h"
#include "studio/constants.h"
#include "studio/utils/interface.h"
#include "studio/utils/mv_input.h"

namespace fenwold {
namespace {

constexpr float kRefillRealSeconds = 0.35f;
/// The share of the way to its target that the claw covers in a second, taken frame by frame.
constexpr float kFollowRate = 30;
constexpr int kTutorialLevel = 1;

}  // namespace

void FruitSpawner::OnEnable() {
    Input::SetEnhancedTouch(true);
}

void FruitSpawner::OnDisable() {
    Input::SetEnhancedTouch(false);
}

void FruitSpawner::Start() {
    _mainCam = Camera::Main();
    // Must have run before a level is drawn outside the tutorial, as DrawLevel reads the picker's
    // value.
    _picker.emplace(Cfg()->gameCfg.fruitConfigGroup.spawnableFruits);
    canControl.Add({this, [] { return MVInput::IsMouseDown() && !Utils::HasElementAtMousePos(); }});
}

void FruitSpawner::Update() {
    if (canControl.Check()) BeginDrag();
    // Checked before following, so a press and release within one frame drops the fruit where
    // BeginDrag put the claw.
    if (_isDragging && MVInput::IsMouseUp()) {
        _isDragging = false;
        DropFruit();
    }
    if (_isDragging) FollowDrag();
}

void FruitSpawner::BeginDrag() {
    _isDragging = true;
    _lastMouseWorldPos = GetMouseWorldPos();
    _targetPos = AimAt(_lastMouseWorldPos.x);
    GetTransform().SetPosition(_targetPos);
}

void FruitSpawner::FollowDrag() {
    const Vec3 pointer = GetMouseWorldPos();
    // Built on the last target and not on the claw, which lags behind. The target is kept in
    // range, so a finger that turns back beyond the edge moves the claw at once.
    _targetPos.x = AimAt(_targetPos.x + (pointer.x - _lastMouseWorldPos.x) * dragFactor).x;
    // A frame of 1/60 second covers half the way. From 1/30 second on it is the whole way, and the
    // clamp prevents overshooting.
    const float share = Clamp01(Time::DeltaTime() * kFollowRate);
    GetTransform().SetPosition(Lerp(GetTransform().Position(), _targetPos, share));
    _lastMouseWorldPos = pointer;
}

Vec3 FruitSpawner::AimAt(float x) const {
    Vec3 position = GetTransform().Position();
    position.x = std::clamp(x, _minXPos, _maxXPos);
    return position;
}

Vec3 FruitSpawner::GetMouseWorldPos() const {
    return _mainCam->ScreenToWorldPoint(MVInput::GetMousePosition());
}

void FruitSpawner::DropFruit() {
    // A release can come before the refill, when the claw is still empty.
    if (!_currentFruit) return;
    FruitManager::Instance()->AddFruit(*_currentFruit);
    _currentFruit->Fall();
    _currentFruit = nullptr;

    pickerAnimator->SetBool(AnimatorParam::Open, true);
    guideline->SetActive(false);
    Tweens::DelayedCall(*this, kRefillRealSeconds, {this, &FruitSpawner::SpawnCurrentFruit});
}

void FruitSpawner::SpawnCurrentFruit() {
    if (_currentFruit) return;
    const FruitConfigGroup& fruits = Cfg()->gameCfg.fruitConfigGroup;
    // Only the first refill draws twice, for the claw and for the preview.
    if (_nextFruitLevel == 0) _nextFruitLevel = DrawLevel();
    const FruitConfig* config = fruits.GetFruit(_nextFruitLevel);

    _nextFruitLevel = DrawLevel();
    nextFruitIcon->sprite = fruits.RequireFruit(_nextFruitLevel).icon;
    if (config) Hold(*config);
}

int FruitSpawner::DrawLevel() {
    return Gm()->Data().user.showTut ? kTutorialLevel : _picker.value().PickAnItem().level;
}

void FruitSpawner::Hold(const FruitConfig& config) {
    _currentFruit = ObjectPool::Spawn(config.fruit, spawnPoint->Position(), spawnPoint.Get());
    _currentFruit->AppearAnim();
    // Comes after the spawn, to switch off the physics that OnSpawn enables.
    _currentFruit->Init();
    pickerAnimator->SetBool(AnimatorParam::Open, false);
    guideline->SetActive(true);

    // With ends at -2 and 2 and a fruit reaching 0.5 to each side, the centre may go from -1.38 to
    // 1.38.
    _minXPos = minXPos + _currentFruit->LeftBound() + kPositionPadding;
    _maxXPos = maxXPos - _currentFruit->RightBound() - kPositionPadding;
    // A fruit too wide for the range hangs in its middle.
    if (_minXPos > _maxXPos) _minXPos = _maxXPos = (_minXPos + _maxXPos) / 2;
    // The new range may be narrower than the last, so the claw is brought back inside it.
    GetTransform().SetPosition(AimAt(GetTransform().Position().x));
}

void FruitSpawner::Show() {
    nextFruitCanvas->SetEnabled(true);
    sortingGroup->sortingOrder = kShownOrder;
}

void FruitSpawner::Hide() {
    nextFruitCanvas->SetEnabled(false);
    sortingGroup->sortingOrder = kHiddenOrder;
}

}  // namespace fenwold
