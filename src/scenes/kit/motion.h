#pragma once

#include "engine/core/transform.h"

// Endless idle motions, one to an object. They run on real time, and only while the object is shown. A button
// scales itself when pressed, so give the motion to a group around it.
namespace fenwold::kit {

/// About its pivot, to either side.
void Sway(Transform& object, float degrees, float seconds);
void Bob(Transform& object, float height, float seconds);
void Drift(Transform& object, float distance, float seconds);
void Pulse(Transform& object, float scale, float seconds);

}  // namespace fenwold::kit
