#pragma once

#include "engine/core/object.h"

namespace fenwold {

class Animator;
class CameraController;
class FruitManager;
class FruitSpawner;
class Transform;
class WarningLine;

/// What a game's controller needs of the box.
struct BoxParts {
    FruitManager& fruitManager;
    FruitSpawner& fruitSpawner;
    WarningLine& warningLine;
};

/// All that the normal game and the challenge share: backdrop, camera, crate, fruits, claw, warning line,
/// combos, boosters and the ad triggers of play, wired to `BoxChannels`. The scene adds a controller that
/// raises `gameStart` and `gameOver`.
BoxParts BuildBox(Transform& root);

namespace box {

/// The floor and the walls. Answers the animator that shakes them.
Animator& BuildCrate(Transform& root);
FruitSpawner& BuildDropper(Transform& root, FruitManager& fruits);
WarningLine& BuildWarningLine(Transform& crate, FruitManager& fruits);
void BuildCombos(Transform& root, CameraController& camera);

}  // namespace box
}  // namespace fenwold
