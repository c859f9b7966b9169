/*
 * Keeps its own record of what is playing, apart from the output's voice, so that `IsPlaying`
 * answers the same on a silent output. `Play` begins a voice and notes the clip; `Update` counts
 * the time and drops the note once the clip has run out. Swapping `clip` or disabling the
 * component stops the voice, but not one-shots, whose voices are not kept.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/core/device.h"
#include "engine/core/game_time.h"

namespace fenwold {

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    Device::Speakers().SetVolume(_voice, _volume);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    _started = clip;
    _voice = Device::Speakers().Play(clip, _volume, loop);
}

void AudioSource::Stop() {
    Device::Speakers().Stop(std::exchange(_voice, AudioOutput::kNoVoice));
    _started = {};
    _secondsPlayed = 0;
    _isPaused = false;
}

void AudioSource::Pause() {
    _isPaused = true;
    Device::Speakers().SetPaused(_voice, true);
}

void AudioSource::UnPause() {
    _isPaused = false;
    Device::Speakers().SetPaused(_voice, false);
}

bool AudioSource::IsPlaying() const {
    return _started && _started == clip && !_isPaused;
}

void AudioSource::PlayOneShot(const AudioClip& effect, float volumeScale) {
    const float volume = Clamp01(_volume * volumeScale);
    if (effect && volume > 0 && IsActiveAndEnabled()) Device::Speakers().Play(effect, volume, false);
}

void AudioSource::Update() {
    if (!_started) return;
    // A paused or looping clip does not age, so it cannot run out here.
    if (!_isPaused && !loop) _secondsPlayed += Time::UnscaledDeltaTime();
    if (_started != clip) {
        Stop();
    } else if (_secondsPlayed > clip.Seconds()) {
        // The speakers run a little behind, so the voice is left to finish.
        _started = {};
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace fenwold
