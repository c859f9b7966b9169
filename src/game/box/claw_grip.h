#pragma once

#include <vector>

#include "engine/core/component.h"

namespace fenwold {

class FruitSpawner;

/// Spreads the claw's fingers to the width of the fruit that it holds.
class ClawGrip : public Component {
public:
    Ref<FruitSpawner> fruitSpawner;
    std::vector<Ref<Transform>> hinges;
    /// A hinge's turn in degrees is this times the radius beyond `closedRadius`.
    float degreesPerUnit = 0;
    float closedRadius = 0;
    float degreesPerSecond = 0;

protected:
    void Update() override;
};

}  // namespace fenwold
