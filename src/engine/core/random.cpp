/*
 * Draws repeatable random numbers from two global generators: one serves gameplay, the other
 * supplies seeds for new generators and the bits of identifiers. Keeping them apart means that
 * creating a generator or an identifier does not shift the gameplay draws.
 */
#include "engine/core/random.h"

#include <fmt/core.h>

#include "engine/core/math.h"

namespace fenwold {
namespace {

RandomGenerator global(0);
RandomGenerator seeds(1);

}  // namespace

RandomGenerator::RandomGenerator() : _state(seeds.NextBits()) {}

// SplitMix64.
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

double RandomGenerator::NextDouble() {
    // The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53 and
    // never rounds up to 1.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

int RandomGenerator::Next(int bound) {
    return Range(0, bound);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, as the distance between two ints can exceed an int. For 3 and 7
    // the span is 4, giving 3 to 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float RandomGenerator::Range(float min, float max) {
    constexpr float kLargest24Bits = 0xFFFFFF;
    // 24 bits fit a float exactly, and dividing by their largest value lets the factor reach 1.
    return Lerp(min, max, static_cast<float>(NextBits() >> 40) / kLargest24Bits);
}

void Random::Seed(std::uint64_t seed) {
    // Must come first: the next line draws the global generator's seed from this one.
    seeds = RandomGenerator(seed);
    global = RandomGenerator();
}

int Random::Range(int min, int max) {
    return global.Range(min, max);
}

float Random::Range(float min, float max) {
    return global.Range(min, max);
}

Random::Aside::Aside() : _global(global), _seeds(seeds) {}

Random::Aside::~Aside() {
    global = _global;
    seeds = _seeds;
}

std::string Random::NewGuid() {
    const std::uint64_t high = seeds.NextBits();
    const std::uint64_t low = seeds.NextBits();
    // Version 4, variant 1: the marks of a random identifier.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFF, 0x8000 | (low >> 50), low & 0xFFFFFFFFFFFF);
}

}  // namespace fenwold
