/*
 * Ties voice numbers, new for each playing, to a fixed set of reused mixer channels, and caches
 * the loaded samples by asset name until the output is destroyed.
 */
#pragma once

#include <array>
#include <map>

#include "engine/audio/audio_output.h"

struct Mix_Chunk;

namespace fenwold {

/// The machine's speakers. If it has none, this says so once and stays silent.
class MixerOutput : public AudioOutput {
public:
    MixerOutput();
    ~MixerOutput() override;
    // The destructor frees the samples and closes the device, so a copy would release both twice.
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    void SetSuspended(bool suspended) override;

private:
    static constexpr int kChannelCount = 24;
    static constexpr int kNoChannel = -1;

    // An entry outlives its sound: it keeps the old voice number until the next `Play` on that
    // channel overwrites it.
    struct Channel {
        Voice voice = kNoVoice;
        bool isPaused = false;
    };

    Mix_Chunk* Samples(const AudioClip& clip);
    int ChannelOf(Voice voice) const;
    void ApplyPause(int channel);

    std::map<std::string, Mix_Chunk*> _samples;
    std::array<Channel, kChannelCount> _channels;
    // Raised before use, so the first voice is 1, which differs from `kNoVoice`.
    Voice _lastVoice = kNoVoice;
    bool _isOpen = false;
    bool _isSuspended = false;
};

}  // namespace fenwold
