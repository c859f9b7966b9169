#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "soundgen/instrument.h"

namespace fenwold::soundgen {

struct Note {
    double startSeconds;
    double seconds;
    double hertz;
};

struct Track {
    Instrument instrument;
    double volume = 1;
    double seconds = 0;  // as written, rests included
    std::vector<Note> notes;
};

// One sound. assets/sounds/README.md describes the file.
struct Score {
    double peak = 1;
    bool loop = false;
    double echoSeconds = 0;
    double echoLevel = 0;
    std::vector<Track> tracks;  // never empty; all of one length in a loop
};

// Throws std::runtime_error, with a message that starts with `fileName`, if the score is malformed.
Score ReadScore(std::istream& input, const std::string& fileName);

}  // namespace fenwold::soundgen
