/*
 * Declares the function that builds the challenge scene under a root.
 */
#pragma once

namespace fenwold {

class Transform;

void BuildChallengeScene(Transform& root);

}  // namespace fenwold
