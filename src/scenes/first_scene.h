#pragma once

#include "scenes/config/configuration.h"

namespace fenwold {

class Transform;

/// The managers, the interface's root and the speakers, all of which then last for the run.
void BuildFirstScene(Transform& root, const Configuration& configuration);

}  // namespace fenwold
