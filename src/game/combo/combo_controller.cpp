/*
 * Runs one combo at a time. Each merge raises the count and restarts the cooldown, and `Update`
 * ends the combo once the cooldown has passed. The labels and shakes come with the merges, the
 * banner and the bonus only at the end. A count of 0 means that no combo is running.
 */
#include "game/combo/combo_controller.h"

#include "engine/core/game_time.h"
#include "engine/core/object_pool.h"
#include "engine/render/camera.h"
#include "game/box/fruit.h"
#include "game/combo/camera_controller.h"
#include "game/combo/combo_finish_text.h"
#include "game/combo/combo_setting.h"
#include "game/combo/combo_text.h"

namespace fenwold {
namespace {

constexpr int kMergesWithoutBonus = 2;
constexpr int kBonusPerMerge = 10;

}  // namespace

void ComboController::Start() {
    _mainCamera = Camera::Main();
}

void ComboController::Update() {
    if (_currentCombo == 0) return;
    if (Time::GameTime() - _lastTimeCombo > comboCooldown + Time::kTolerance) FinishCombo();
}

void ComboController::OnFruitMerged(Ref<Fruit> mergedFruit) {
    ++_currentCombo;
    _lastTimeCombo = Time::GameTime();
    // A single merge is no combo yet and gets no label.
    if (_currentCombo > 1) ShowComboText(mergedFruit->GetTransform().Position());
    // Null while the combo is below every threshold, and then nothing shakes.
    if (const float* intensity = SettingForCombo(comboShakeIntensityMap, _currentCombo)) {
        cameraController->Shake(*intensity);
    }
}

void ComboController::ShowComboText(Vec3 worldPosition) {
    const Vec3 onScreen = _mainCamera->WorldToScreenPoint(worldPosition);
    ObjectPool::Spawn(comboTextTemplate, onScreen, &GetTransform())->Init(_currentCombo);
}

void ComboController::FinishCombo() {
    comboFinishText->Init(_currentCombo);
    // Five merges pay (5 - 2) * 10 = 30. One or two pay 0, but the event is raised all the same.
    onAddScore->RaiseEvent(std::max(_currentCombo - kMergesWithoutBonus, 0) * kBonusPerMerge);
    _currentCombo = 0;
}

}  // namespace fenwold
