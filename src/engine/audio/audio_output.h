#pragma once

#include "engine/audio/audio_clip.h"

namespace fenwold {

/// Where sound goes. This base is silence; a host may have a real one.
class AudioOutput {
public:
    /// Names one playing of a clip. What is asked of a voice that has ended is ignored.
    using Voice = int;
    static constexpr Voice kNoVoice = 0;

    static AudioOutput& Silence() {
        static AudioOutput silence;
        return silence;
    }

    virtual ~AudioOutput() = default;

    virtual Voice Play(const AudioClip& /*clip*/, float /*volume*/, bool /*loop*/) { return kNoVoice; }
    virtual void SetVolume(Voice /*voice*/, float /*volume*/) {}
    virtual void SetPaused(Voice /*voice*/, bool /*paused*/) {}
    virtual void Stop(Voice /*voice*/) {}
    /// Holds every voice where it is, while the game is paused or covered.
    virtual void SetSuspended(bool /*suspended*/) {}
};

}  // namespace fenwold
