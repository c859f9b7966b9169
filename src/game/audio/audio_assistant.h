#pragma once

#include <span>
#include <string>

#include "engine/core/component.h"
#include "game/audio/type_sound.h"

namespace fenwold {

class AudioClip;
class AudioSource;
class EventGlobalManager;
class SoundConfig;

/// Plays one music track at a time, and the effects. It needs an object that outlasts scene loads.
class AudioAssistant : public Component {
public:
    static constexpr float kMusicFadeSeconds = 0.3f;

    static Ref<AudioAssistant> Instance();

    /// Plays an effect, unless the same one was played within the last few frames.
    static void Shot(TypeSound typeSound);
    /// The effects that `Shot` refuses for now.
    static std::span<const TypeSound> MixBuffer();

    /// Cross-fades to the track. An empty name does nothing; an unknown one throws.
    void PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut);
    void PlayRandomMusic();
    float MusicVolume() const;
    void FadeOutMusic();
    void FadeInMusic();
    void Pause();
    void PlayAgain();
    void UpdateSoundSetting();

    std::string currentTrack;
    Ref<AudioSource> music;
    Ref<AudioSource> sfx;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void InitConstant();
    static Routine MixBufferRoutine();
    Routine CrossFade(AudioClip clip, float delay, float delayStartFadeOut);

    const SoundConfig* _soundCfg = nullptr;
    Ref<EventGlobalManager> _hub;
};

}  // namespace fenwold
