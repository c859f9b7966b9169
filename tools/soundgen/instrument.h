#pragma once

#include <string>
#include <vector>

namespace fenwold::soundgen {

// One sine wave of an instrument's tone.
struct Overtone {
    double ratio;  // to the note's frequency
    double level;
    double decaySeconds;  // to fall to 1/e
};

struct Instrument {
    std::vector<Overtone> overtones;
    double attackSeconds = 0;
    // How long a note takes to die away once its written length is over.
    double releaseSeconds = 0;
    // A note starts this far from its pitch and slides home, which is what makes a bubble.
    double bendSemitones = 0;
    double bendSeconds = 1;
};

// Throws std::invalid_argument for an unknown name.
const Instrument& FindInstrument(const std::string& name);

}  // namespace fenwold::soundgen
