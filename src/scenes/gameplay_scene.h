#pragma once

namespace fenwold {

class Transform;

/// The normal game.
void BuildGameplayScene(Transform& root);

}  // namespace fenwold
