/*
 * Tests the way from a score's JSON text to notes, samples and a WAV file. Most tests build a
 * small score with TrackText and LoopText and read it through Parse, and one synthesises each
 * shipped score. A click is found by comparing the bend of the wave at a loop's seam with the bend
 * around it, while a sound that does not loop must begin and end in near silence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "soundgen/score.h"
#include "soundgen/synthesiser.h"
#include "soundgen/wav.h"

namespace fenwold::soundgen {
namespace {

Score Parse(const std::string& text) {
    std::istringstream input(text);
    // The name is only a label here, and error messages must begin with it.
    return ReadScore(input, "tune.json");
}

std::string TrackText(const std::string& notes, const std::string& instrument = "bell") {
    return R"({"instrument": ")" + instrument + R"(", "volume": 1, "step": 0.5, "notes": ")" + notes + "\"}";
}

std::string LoopText(const std::string& tracks) {
    // At tempo 60 a beat takes one second, so with the step of 0.5 from TrackText each pitch, rest
    // or hold lasts half a second.
    return R"({"tempo": 60, "peak": 0.5, "loop": true, "tracks": [)" + tracks + "]}";
}

// How far a sample lies from where the two before it were heading, reading the sound as a loop.
double Kink(const Samples& samples, size_t index) {
    const auto before = [&](size_t back) {
        // The size is added before subtracting because the index is unsigned. In 100 samples, one
        // before index 0 is (0 + 100 - 1) % 100 = 99.
        return samples[(index + samples.size() - back) % samples.size()];
    };
    // This is zero on a straight line and grows with a jump: 1, 2, 3 gives 3 - 4 + 1 = 0, but 1,
    // 2, 9 gives 9 - 4 + 1 = 6.
    return std::abs(before(0) - 2 * before(1) + before(2));
}

void ExpectNoClickAtSeam(const Samples& samples) {
    constexpr size_t kNeighbours = 50;
    double usual = 0;
    // Starts at 2 because the kinks at 0 and 1 are the ones that reach back across the seam. The
    // rest show how much this sound bends anyway, so a bright sound is not taken for a click.
    for (size_t i = 2; i < kNeighbours; ++i) {
        usual = std::max({usual, Kink(samples, i), Kink(samples, samples.size() - i)});
    }
    EXPECT_LE(std::max(Kink(samples, 0), Kink(samples, 1)), 1.5 * usual);
}

void ExpectSilentEnds(const Samples& samples) {
    constexpr double kSilence = 0.002;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_LT(std::abs(samples[i]), kSilence);
        EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), kSilence);
    }
}

TEST(Soundgen, ShippedSoundsAreAudibleAndNeitherClipNorClick) {
    int loops = 0;
    for (const auto& file : std::filesystem::directory_iterator(FENWOLD_SCORE_DIR)) {
        if (file.path().extension() != ".json") continue;
        SCOPED_TRACE(file.path());
        std::ifstream input(file.path());
        const Score score = ReadScore(input, file.path());
        const Samples samples = Synthesise(score);

        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(highest, 0.1);
        // The lowest sample is negated so that a deep trough counts as much as a high peak.
        EXPECT_LT(std::max(highest, -lowest), 0.9);
        if (score.loop) {
            ++loops;
            EXPECT_GE(samples.size(), 30u * kSampleRate);
            ExpectNoClickAtSeam(samples);
        } else {
            ExpectSilentEnds(samples);
        }
    }
    // Without this, an empty folder or one without loops would pass unnoticed.
    EXPECT_GT(loops, 0);
}

TEST(Soundgen, ALoopKeepsItsLengthAndRingsOnOverItsStart) {
    const Samples samples = Synthesise(Parse(LoopText(TrackText(". . . C4"))));
    // Four steps of half a second make two seconds, so the tail of the last note must not lengthen
    // the loop.
    ASSERT_EQ(samples.size(), 2u * kSampleRate);
    // The score opens with rests, so sound in the first hundredth of a second can only be the
    // final C4 ringing on past the seam.
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + kSampleRate / 100), 0.1);
    ExpectNoClickAtSeam(samples);
}

TEST(Soundgen, ReadsPitchesRestsHoldsAndChords) {
    // Each entry is start, length and pitch. The chord is the third step, so it starts at 1
    // second, and its two holds stretch it to 1.5 seconds. Bar lines take no time.
    const std::vector<Note> expected = {{0, 0.5, 440}, {1, 1.5, 277.18}, {1, 1.5, 932.33}};
    const std::vector<Note> notes = Parse(LoopText(TrackText("A4 . | C#4+Bb5 - | -"))).tracks[0].notes;
    ASSERT_EQ(notes.size(), expected.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(notes[i].startSeconds, expected[i].startSeconds);
        EXPECT_DOUBLE_EQ(notes[i].seconds, expected[i].seconds);
        EXPECT_NEAR(notes[i].hertz, expected[i].hertz, 0.01);
    }
}

TEST(Soundgen, AMalformedScoreNamesTheFileAndTheFault) {
    // Some texts have more than one fault: those for tempo and peak have no tracks either, so the
    // order of the checks decides which fault is named.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "parse error"},
        {R"({"tempo": 0})", "tempo"},
        {R"({"tempo": 60, "peak": 1.5})", "peak"},
        {LoopText(""), "no tracks"},
        {LoopText(TrackText(". .")), "no notes"},
        {LoopText(TrackText("H4")), "H4"},
        {LoopText(TrackText("- C4")), "not a pitch"},
        {LoopText(TrackText("C4", "kazoo")), "kazoo"},
        {LoopText(TrackText("C4") + "," + TrackText("C4 .")), "differ in length"},
    };
    for (const auto& [text, fault] : cases) {
        try {
            Parse(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("tune.json: ")) << message;
            EXPECT_NE(message.find(fault), std::string::npos) << message;
        }
    }
}

TEST(Soundgen, WritesFullScaleSamplesWithoutWrapping) {
    using namespace std::string_literals;
    std::ostringstream output;
    WriteWav(output, {1, -1});
    // The s suffix keeps the zero bytes, at which a plain literal would end. The size 0x28 is 40:
    // 36 bytes of header after this field and 4 of samples.
    EXPECT_TRUE(output.str().starts_with("RIFF\x28\0\0\0WAVE"s));
    // Two 16-bit samples, low byte first: 1 becomes 32767 and -1 becomes -32767, so neither leaves
    // the range.
    EXPECT_TRUE(output.str().ends_with("data\x04\0\0\0\xff\x7f\x01\x80"s));
}

}  // namespace
}  // namespace fenwold::soundgen
