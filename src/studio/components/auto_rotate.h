#pragma once

#include "studio/mv_behaviour.h"

namespace fenwold {

enum class RotateAxis { X, Y, Z };

/// Spins its object about one of its own axes.
class AutoRotate : public MVBehaviour {
public:
    RotateAxis axis = RotateAxis::Z;
    /// Degrees per second of game time.
    float speed = 0;

protected:
    void Update() override;

private:
    float _newValue = 0;
};

}  // namespace fenwold
