#pragma once

namespace fenwold::playtest {

class Driver;

/// Seeded random taps, drags, clicks, waits, pauses and outages. Throws, naming the step, when an invariant
/// breaks. It leaves the game running, in focus and online.
void RunMonkey(Driver& driver, int steps);

}  // namespace fenwold::playtest
