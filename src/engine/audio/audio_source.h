#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/component.h"

namespace fenwold {

/// Plays one clip of its own, and any number of effects over it. It keeps the same state whether or not
/// anything can be heard, and plays nothing while it is disabled.
class AudioSource : public Component {
public:
    /// What the next `Play` plays.
    AudioClip clip;
    bool loop = false;

    /// From 0 to 1. It also scales the effects.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// From the start.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused, and once `clip` is no longer the clip that was started.
    bool IsPlaying() const;

    void PlayOneShot(const AudioClip& effect, float volumeScale = 1);

protected:
    void Update() override;
    void OnDisable() override;

private:
    AudioClip _started;
    AudioOutput::Voice _voice = AudioOutput::kNoVoice;
    float _volume = 1;
    float _secondsPlayed = 0;
    bool _isPaused = false;
};

}  // namespace fenwold
