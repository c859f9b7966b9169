#include "studio/components/auto_rotate.h"

#include "engine/core/game_time.h"

namespace fenwold {

void AutoRotate::Update() {
    // Kept within one turn: after hours of spinning, a float would be too coarse for a frame's step.
    _newValue = NormalizeDegrees(_newValue + Time::DeltaTime() * speed);
    Vec3& angles = GetTransform().localEulerAngles;
    if (axis == RotateAxis::X) angles.x = _newValue;
    if (axis == RotateAxis::Y) angles.y = _newValue;
    if (axis == RotateAxis::Z) angles.z = _newValue;
}

}  // namespace fenwold
