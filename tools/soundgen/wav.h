#pragma once

#include <iosfwd>

#include "soundgen/synthesiser.h"

namespace fenwold::soundgen {

// Writes a 16-bit mono PCM file.
void WriteWav(std::ostream& output, const Samples& samples);

}  // namespace fenwold::soundgen
