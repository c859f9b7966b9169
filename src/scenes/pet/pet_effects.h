#pragma once

#include "scenes/kit/area.h"

namespace fenwold {

class ParticleSystem;

namespace pet {

/// Light that gathers on the area's centre for the two seconds before an upgrade shows.
ParticleSystem& AddChargeFx(const kit::Area& area);
/// The burst in which the new pet appears.
ParticleSystem& AddUpgradeFx(const kit::Area& area);

}  // namespace pet
}  // namespace fenwold
