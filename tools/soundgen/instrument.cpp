/*
 * Holds the fixed table of instruments and looks them up by name. Each entry gives its overtones
 * as ratio, level and decay, then the times that shape the note. Entries without a bend keep the
 * defaults, so those notes stay at their pitch throughout.
 */
#include "soundgen/instrument.h"

#include <map>
#include <stdexcept>

namespace fenwold::soundgen {

const Instrument& FindInstrument(const std::string& name) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. As an example of a bend, "bubble" starts 12 semitones low, an octave, and the gap
    // shrinks by a factor of e every 0.025 seconds, to about 4.4 semitones after the first of
    // them.
    static const std::map<std::string, Instrument> kInstruments = {
        {"mallet",
         {.overtones = {{1, 1, 0.38}, {4, 0.2, 0.06}, {9.2, 0.04, 0.02}},
          .attackSeconds = 0.004,
          .releaseSeconds = 0.4}},
        {"bell",
         {.overtones = {{1, 1, 0.7}, {2, 0.25, 0.35}, {3.01, 0.08, 0.18}, {5.4, 0.03, 0.06}},
          .attackSeconds = 0.004,
          .releaseSeconds = 0.7}},
        {"bubble",
         {.overtones = {{1, 1, 0.06}, {2, 0.1, 0.03}},
          .attackSeconds = 0.005,
          .releaseSeconds = 0.08,
          .bendSemitones = -12,
          .bendSeconds = 0.025}},
        {"thud",
         {.overtones = {{1, 1, 0.045}, {2.3, 0.35, 0.02}},
          .attackSeconds = 0.004,
          .releaseSeconds = 0.06,
          .bendSemitones = 10,
          .bendSeconds = 0.018}},
        // Strong upper overtones, because a phone's speaker cannot play the fundamental.
        {"bass",
         {.overtones = {{1, 1, 0.9}, {2, 0.45, 0.5}, {3, 0.18, 0.25}},
          .attackSeconds = 0.012,
          .releaseSeconds = 0.2}},
        // The slightly detuned second sine beats slowly against the first.
        {"pad",
         {.overtones = {{1, 1, 6}, {1.004, 0.4, 6}, {2, 0.15, 4}},
          .attackSeconds = 0.6,
          .releaseSeconds = 0.8}},
        {"swell",
         {.overtones = {{1, 1, 10}, {1.012, 0.5, 10}, {2, 0.25, 10}},
          .attackSeconds = 1.5,
          .releaseSeconds = 0.2,
          .bendSemitones = -19,
          .bendSeconds = 0.7}},
    };
    const auto found = kInstruments.find(name);
    if (found == kInstruments.end()) throw std::invalid_argument("unknown instrument \"" + name + "\"");
    return found->second;
}

}  // namespace fenwold::soundgen
