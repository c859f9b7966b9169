#pragma once

#include "scenes/kit/area.h"

namespace fenwold {

class PetCareController;

/// The pet sits on the centre of `pad`. Its bar and its upgrade button go side by side about that of
/// `controls`.
PetCareController& BuildPetCare(const kit::Area& pad, const kit::Area& controls);

}  // namespace fenwold
