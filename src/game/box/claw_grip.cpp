/*
 * Turns the hinges each frame towards the angle that fits the held fruit; an empty claw keeps its
 * last angle.
 */
#include "game/box/claw_grip.h"

#include "engine/core/game_time.h"
#include "game/box/fruit.h"
#include "game/box/fruit_spawner.h"

namespace fenwold {

void ClawGrip::Update() {
    const Ref<Fruit> fruit = fruitSpawner->CurrentFruit();
    if (!fruit) return;
    const float grip = degreesPerUnit * (fruit->RightBound() - closedRadius);
    const float step = degreesPerSecond * Time::DeltaTime();
    for (const Ref<Transform>& hinge : hinges) {
        float& angle = hinge->localEulerAngles.z;
        // From 10 degrees towards 20, a step of 2 gives 12.
        angle = std::clamp(grip, angle - step, angle + step);
    }
}

}  // namespace fenwold
