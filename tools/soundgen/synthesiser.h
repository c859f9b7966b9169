#pragma once

#include <vector>

namespace fenwold::soundgen {

struct Score;

constexpr int kSampleRate = 44100;

// Mono, from -1 to 1.
using Samples = std::vector<double>;

// An effect starts and ends in silence. A loop is exactly as long as written, and runs into its own start.
Samples Synthesise(const Score& score);

}  // namespace fenwold::soundgen
