#pragma once

namespace fenwold::playtest {

class Driver;

/// Seeded random taps, drags, clicks, waits, pauses, outages, quits and kills; after a quit or a kill it
/// plays on in the game started again. Throws, naming the step, when an invariant breaks. It leaves the game
/// running, in focus and online, and answers how many times it started the game again.
int RunMonkey(Driver& driver, int steps);

}  // namespace fenwold::playtest
