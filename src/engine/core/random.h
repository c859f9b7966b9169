#pragma once

#include <cstdint>
#include <string>

namespace fenwold {

/// A small generator whose draws depend on its seed alone, whatever the standard library.
class RandomGenerator {
public:
    /// With a fresh seed, which follows from the run's own.
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t NextBits();
    /// In [0, 1).
    double NextDouble();
    /// From 0 to `bound` - 1; 0 if `bound` is not positive.
    int Next(int bound);
    /// `max` excluded; `min` if the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The global generator, for gameplay and rewards. Effects that only show draw from a generator of their own.
class Random {
public:
    static void Seed(std::uint64_t seed);
    /// `max` excluded; `min` if the range is empty.
    static int Range(int min, int max);
    /// Both ends included.
    static float Range(float min, float max);
    /// 36 characters, lower case. Leaves the global draws as they were.
    static std::string NewGuid();

    /// What is drawn or seeded while it lasts makes no difference to the draws and seeds after it.
    class Aside {
    public:
        Aside();
        ~Aside();

    private:
        RandomGenerator _global;
        RandomGenerator _seeds;
    };
};

}  // namespace fenwold
