#pragma once

#include "engine/core/transform.h"

namespace fenwold {

/// The landscape behind the home screen.
void BuildHomeScene(Transform& root);

}  // namespace fenwold
