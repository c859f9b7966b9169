/*
 * Parses a JSON score into tracks of notes with times in seconds and pitches in hertz. ReadScore
 * wraps ToScore, which works out the length of a beat and hands it to ReadTrack for each track.
 * ReadTrack splits the text into steps and turns them into notes by way of Hertz. Bad values throw
 * wherever they are found, and ReadScore puts the file name in front of the message.
 */
#include "soundgen/score.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace fenwold::soundgen {
namespace {

using nlohmann::json;

constexpr double kA4Hertz = 440;
// A4 is 12 * 4 + 9.
constexpr int kA4Semitone = 57;  // counted from C0
constexpr double kLengthToleranceSeconds = 1e-6;

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

double Positive(const json& object, const std::string& key) {
    // A missing key or a value that is not a number throws here, from the library.
    const double value = object.at(key);
    Require(value > 0, "\"" + key + "\" must be above 0");
    return value;
}

double Fraction(const json& object, const std::string& key) {
    const double value = Positive(object, key);
    Require(value <= 1, "\"" + key + "\" must be at most 1");
    return value;
}

// A pitch is a letter, an optional sharp or flat, and an octave: "C4", "F#5", "Bb3".
double Hertz(const std::string& pitch) {
    // The index of a letter is its semitone above C: C is 0, E is 4, F is 5, B is 11. The spaces
    // hold the places of the black keys.
    constexpr std::string_view kLetterAtSemitone = "C D EF G A B";
    const std::string complaint = "\"" + pitch + "\" is not a pitch";
    Require(pitch.size() >= 2, complaint);
    const size_t letter = kLetterAtSemitone.find(pitch.front());
    const std::string accidental = pitch.substr(1, pitch.size() - 2);
    // Stays 0 for anything but a single "#" or "b", so "F##5" is turned down below.
    const int shift = (accidental == "#") - (accidental == "b");
    const int octave = pitch.back() - '0';
    Require(letter != std::string_view::npos && (accidental.empty() || shift != 0), complaint);
    Require(octave >= 0 && octave <= 8, complaint);
    // "Bb3" gives 36 + 11 - 1 = 46, which is 11 semitones under A4, or about 233 Hz. A flat may
    // cross the octave: "Cb4" is 47, the same as "B3".
    const int semitone = 12 * octave + static_cast<int>(letter) + shift;
    return kA4Hertz * std::exp2((semitone - kA4Semitone) / 12.0);
}

std::vector<std::string> Steps(const json& lines) {
    std::vector<std::string> steps;
    for (const json& line : lines) {
        std::istringstream words(line.get<std::string>());
        for (std::string word; words >> word;) {
            // Bar lines take no time; they only help whoever reads the score.
            if (word != "|") steps.push_back(word);
        }
    }
    return steps;
}

Track ReadTrack(const json& object, double beatSeconds) {
    Track track;
    track.instrument = FindInstrument(object.at("instrument"));
    track.volume = Fraction(object, "volume");
    const double stepSeconds = Positive(object, "step") * beatSeconds;
    const std::vector<std::string> steps = Steps(object.at("notes"));
    track.seconds = steps.size() * stepSeconds;

    // Each round takes one step and any "-" that hold it. With steps of 0.5 seconds, "C4 - .
    // E4+G4" gives C4 from 0 for 1 second, a rest, then E4 and G4 together from 1.5 for 0.5
    // seconds. A "-" with no note before it to hold reaches Hertz and is rejected.
    for (size_t next = 0; next < steps.size();) {
        const size_t first = next++;
        if (steps[first] == ".") continue;
        while (next < steps.size() && steps[next] == "-") ++next;
        std::istringstream chord(steps[first]);
        for (std::string pitch; std::getline(chord, pitch, '+');) {
            track.notes.push_back({first * stepSeconds, (next - first) * stepSeconds, Hertz(pitch)});
        }
    }
    Require(!track.notes.empty(), "a track has no notes");
    return track;
}

Score ToScore(const json& object) {
    // A tempo of 120 makes a beat of 0.5 seconds.
    const double beatSeconds = 60 / Positive(object, "tempo");
    Score score;
    score.peak = Fraction(object, "peak");
    score.loop = object.value("loop", false);
    // Without an echo the level stays 0, which makes Synthesise skip it.
    if (object.contains("echo")) {
        score.echoSeconds = Positive(object["echo"], "beats") * beatSeconds;
        score.echoLevel = Fraction(object["echo"], "level");
    }
    for (const json& track : object.at("tracks")) {
        score.tracks.push_back(ReadTrack(track, beatSeconds));
        // Tracks may use different steps, so equal lengths can differ by a rounding error.
        const double mismatch = std::abs(score.tracks.back().seconds - score.tracks.front().seconds);
        Require(!score.loop || mismatch < kLengthToleranceSeconds, "the tracks of a loop differ in length");
    }
    Require(!score.tracks.empty(), "there are no tracks");
    return score;
}

}  // namespace

Score ReadScore(std::istream& input, const std::string& fileName) {
    try {
        return ToScore(json::parse(input));
    } catch (const std::exception& error) {
        throw std::runtime_error(fileName + ": " + error.what());
    }
}

}  // namespace fenwold::soundgen
