/*
 * Renders a score to samples by adding up sine waves. Synthesise plays each note into its own
 * buffer and mixes it in at its start time, then applies the echo, the loop's wrap and the final
 * scaling to the whole mix. That order matters: the echo lengthens the mix, so it must come before
 * the wrap that folds the tail back, and scaling comes last because each earlier step can change
 * the loudest sample.
 */
#include "soundgen/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "soundgen/score.h"

namespace fenwold::soundgen {
namespace {

constexpr int kEchoRepeats = 3;

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// Rises from 0 to 1 with no corner at either end: a corner in an envelope is heard as a click.
double Ease(double progress) {
    const double t = std::clamp(progress, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

Samples Play(const Instrument& instrument, const Note& note) {
    // The release is added to the written length: a "mallet" note of 0.5 seconds fills 0.9. The
    // release factor stays at 1 until the written length is over.
    const double seconds = note.seconds + instrument.releaseSeconds;
    Samples samples(SampleCount(seconds));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        double tone = 0;
        for (const Overtone& overtone : instrument.overtones) {
            // Anything above half the sample rate would fold back as a false pitch.
            if (note.hertz * overtone.ratio >= kSampleRate / 2) continue;
            tone +=
                overtone.level * std::exp(-time / overtone.decaySeconds) * std::sin(phase * overtone.ratio);
        }
        const double attack = Ease(time / instrument.attackSeconds);
        const double release = Ease((seconds - time) / instrument.releaseSeconds);
        samples[i] = tone * attack * release;

        const double bend = instrument.bendSemitones * std::exp(-time / instrument.bendSeconds);
        // The phase is summed sample by sample because the pitch moves during a bend; working it
        // out from the time alone would make the wave jump. Overtones multiply this one phase, so
        // they all bend together.
        phase += 2 * std::numbers::pi * note.hertz * std::exp2(bend / 12) / kSampleRate;
    }
    return samples;
}

void MixInto(Samples& mix, const Samples& sound, double startSeconds, double gain) {
    const size_t start = SampleCount(startSeconds);
    // Only ever grows the mix, and the new samples start as silence.
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

void AddEcho(Samples& mix, double seconds, double level) {
    // Repeats are taken from this copy, so they do not echo one another. A level of 0.5 gives
    // gains of 0.5, 0.25 and 0.125.
    const Samples dry = mix;
    for (int repeat = 1; repeat <= kEchoRepeats; ++repeat) {
        MixInto(mix, dry, repeat * seconds, std::pow(level, repeat));
    }
}

// What still rings at the end of a loop is heard over its beginning, so the seam cannot be told.
void WrapAround(Samples& mix, double seconds) {
    // At least 1, since it is a divisor below. With a length of 100, sample 250 is added to sample
    // 50.
    const size_t length = std::max<size_t>(SampleCount(seconds), 1);
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void Normalise(Samples& mix, double peak) {
    double loudest = 0;
    for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
    // A silent mix has nothing to scale and would divide by zero.
    if (loudest == 0) return;
    for (double& sample : mix) sample *= peak / loudest;
}

}  // namespace

Samples Synthesise(const Score& score) {
    Samples mix;
    for (const Track& track : score.tracks) {
        for (const Note& note : track.notes) {
            MixInto(mix, Play(track.instrument, note), note.startSeconds, track.volume);
        }
    }
    if (score.echoLevel > 0) AddEcho(mix, score.echoSeconds, score.echoLevel);
    if (score.loop) WrapAround(mix, score.tracks.front().seconds);
    Normalise(mix, score.peak);
    return mix;
}

}  // namespace fenwold::soundgen
