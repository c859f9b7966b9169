#pragma once

#include "engine/core/template.h"
#include "studio/events/event_channel.h"
#include "studio/mv_behaviour.h"
#include "studio/utils/serialized_dictionary.h"

namespace fenwold {

class Camera;
class CameraController;
class ComboFinishText;
class ComboText;
class Fruit;

/// Counts merges that follow each other closely, and pays a bonus when the run ends. It sits on a canvas,
/// where its labels appear.
class ComboController : public MVBehaviour {
public:
    void OnFruitMerged(Ref<Fruit> mergedFruit);
    void FinishCombo();
    void ShowComboText(Vec3 worldPosition);

    /// The longest pause within a combo, in seconds of game time.
    float comboCooldown = 0;
    Template<ComboText> comboTextTemplate;
    Ref<ComboFinishText> comboFinishText;
    Ref<CameraController> cameraController;
    /// By the combo from which each applies.
    SerializedDictionary<int, float> comboShakeIntensityMap;
    EventRef<IntEvent> onAddScore;

protected:
    void Start() override;
    void Update() override;

private:
    int _currentCombo = 0;
    double _lastTimeCombo = 0;
    Ref<Camera> _mainCamera;
};

}  // namespace fenwold
