#pragma once

#include "scenes/kit/area.h"

namespace fenwold {

class PetCareController;

/// The pet sits on the centre of `pad`. Its bar goes in front of it, and its upgrade button on `buttonPlace`.
PetCareController& BuildPetCare(const kit::Area& pad, const kit::Area& buttonPlace);

}  // namespace fenwold
