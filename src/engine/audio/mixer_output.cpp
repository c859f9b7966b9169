/*
 * Plays clips through SDL_mixer, giving each voice a mixer channel. `Play` takes a free channel
 * and writes a new voice number there; the other calls look the channel up by that number, so a
 * voice whose channel has been reused is not found and the call does nothing. A channel is held by
 * its own pause or by the suspension of the whole output, and `ApplyPause` combines the two.
 */
#include "engine/audio/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace fenwold {
namespace {

/// The format of the game's sounds, so that loading one converts nothing.
constexpr int kSamplesPerSecond = 44100;
constexpr int kSpeakerCount = 1;
/// 23 ms: short enough for an effect to meet its picture, long enough not to crackle on a busy machine.
constexpr int kBufferSamples = 1024;

int MixerVolume(float volume) {
    return RoundToInt(volume * MIX_MAX_VOLUME);
}

}  // namespace

MixerOutput::MixerOutput() {
    // The last 0 allows no change of format, so SDL converts the sound if the hardware wants
    // another one.
    _isOpen =
        Mix_OpenAudioDevice(kSamplesPerSecond, AUDIO_S16SYS, kSpeakerCount, kBufferSamples, nullptr, 0) == 0;
    if (_isOpen) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        Log::Warning("There is no audio device, so the game will be silent ({})", Mix_GetError());
    }
}

MixerOutput::~MixerOutput() {
    // Freeing a chunk also halts a channel that is still playing it. Entries that failed to load
    // are null, which `Mix_FreeChunk` accepts.
    for (const auto& [name, samples] : _samples) Mix_FreeChunk(samples);
    if (_isOpen) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::Samples(const AudioClip& clip) {
    const auto [entry, isNew] = _samples.try_emplace(clip.Name());
    // A failed load stays in the map as null, so its error is logged once and later plays of that
    // clip are silent.
    if (isNew) {
        entry->second = Mix_LoadWAV(Assets::Path(clip.Name()).c_str());
        if (!entry->second) Log::Error("Cannot play {}: {}", clip.Name(), Mix_GetError());
    }
    return entry->second;
}

AudioOutput::Voice MixerOutput::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* samples = _isOpen ? Samples(clip) : nullptr;
    // With every channel busy, one more effect would not be missed.
    const int channel = samples ? Mix_GroupAvailable(-1) : kNoChannel;
    // `Mix_GroupAvailable` returns -1 when no channel is free, the same value as `kNoChannel`. One
    // test thus covers a closed device, a failed load and a full mixer.
    if (channel == kNoChannel) return kNoVoice;

    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    // Replacing the whole entry also clears a pause left by the channel's previous voice.
    _channels[channel] = {++_lastVoice};
    // `Mix_PlayChannel` starts a channel unpaused, so a voice begun during a suspension has to be
    // held here.
    ApplyPause(channel);
    return _lastVoice;
}

int MixerOutput::ChannelOf(Voice voice) const {
    // Channels not yet used carry `kNoVoice`, so without this test looking it up would find one of
    // them.
    for (int channel = 0; channel < kChannelCount && voice != kNoVoice; ++channel) {
        if (_channels[channel].voice == voice) return channel;
    }
    return kNoChannel;
}

void MixerOutput::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel != kNoChannel) Mix_Volume(channel, MixerVolume(volume));
}

void MixerOutput::SetPaused(Voice voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel == kNoChannel) return;
    _channels[channel].isPaused = paused;
    ApplyPause(channel);
}

void MixerOutput::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel != kNoChannel) Mix_HaltChannel(channel);
}

void MixerOutput::SetSuspended(bool suspended) {
    _isSuspended = suspended;
    for (int channel = 0; channel < kChannelCount && _isOpen; ++channel) ApplyPause(channel);
}

void MixerOutput::ApplyPause(int channel) {
    if (_isSuspended || _channels[channel].isPaused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

}  // namespace fenwold
