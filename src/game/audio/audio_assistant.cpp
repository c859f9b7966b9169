/*
 * Plays sound effects and cross-fades music through two audio sources. Shot is static and reaches
 * the current instance by itself; it notes each effect in a shared buffer, which a routine empties
 * every few frames, so that the same sound does not pile up. PlayMusic looks a track up by name
 * and hands it to CrossFade. Volumes are the configured level times the player's setting, and are
 * set again when the settings change.
 */
#include "game/audio/audio_assistant.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "game/config/config_manager.h"
#include "game/data/database.h"
#include "game/game_manager.h"
#include "studio/events/event_global_manager.h"
#include "studio/utils/random_picks.h"
#include "studio/utils/yielders.h"

namespace fenwold {
namespace {

// The buffer and the cross-fade count a frame as this long, whatever it took.
constexpr float TimeUnScaleDentaTime = 0.02f;
constexpr float MixBufferClearDelay = 0.05f;
constexpr std::size_t kMixBufferRoom = 32;
constexpr float kFadedOutVolume = 0.1f;

Ref<AudioAssistant> instance;
std::vector<TypeSound> mixBuffer;
const ResetAfterRun kReset(mixBuffer);

// Null until there is a game manager with loaded data, so sound can be used before the save is
// read.
const SettingData* PlayerSettings() {
    return GameManager::HasInstance() && Database::data ? &Database::data->setting : nullptr;
}

}  // namespace

Ref<AudioAssistant> AudioAssistant::Instance() {
    return instance;
}

std::span<const TypeSound> AudioAssistant::MixBuffer() {
    return mixBuffer;
}

void AudioAssistant::OnEnable() {
    InitConstant();
    // Kept so that OnDestroy can unsubscribe from this very hub without asking for the instance
    // again.
    _hub = EventGlobalManager::Instance();
    _hub->OnUpdateSetting.AddListener({this, &AudioAssistant::UpdateSoundSetting});
}

void AudioAssistant::OnDestroy() {
    if (_hub) _hub->OnUpdateSetting.RemoveListener({this, &AudioAssistant::UpdateSoundSetting});
}

void AudioAssistant::InitConstant() {
    if (!instance) instance = this;
    if (instance != this) GetSceneObject().Destroy();
    _soundCfg = &ConfigManager::Instance()->audioCfg;
    mixBuffer.reserve(kMixBufferRoom);
    StartRoutine(MixBufferRoutine());
}

// Empties the buffer every third frame: the counter goes 0.02, 0.04, 0.06, and the next pass finds
// it past 0.05. Everything goes at once, so an effect noted just before that is blocked for less
// than three frames.
Routine AudioAssistant::MixBufferRoutine() {
    float counter = 0;
    for (;;) {
        if (counter >= MixBufferClearDelay) {
            mixBuffer.clear();
            counter = 0;
        }
        counter += TimeUnScaleDentaTime;
        co_await NextFrame();
    }
}

void AudioAssistant::Shot(TypeSound typeSound) {
    if (typeSound == TypeSound::None || std::ranges::count(mixBuffer, typeSound) > 0) return;
    // Noted before it is played, so a second request in the same frame is already refused.
    mixBuffer.push_back(typeSound);
    if (!instance || !instance->sfx) return;
    // An entry without a clip stays silent.
    if (const AudioClip& clip = instance->_soundCfg->GetAudio(typeSound)) instance->sfx->PlayOneShot(clip);
}

void AudioAssistant::PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut) {
    if (trackName.empty()) return;
    currentTrack = trackName;
    std::vector<AudioClip> clips;
    for (const Bgm& bgm : _soundCfg->listBgm) {
        if (bgm.name == trackName) clips.push_back(bgm.track);
    }
    if (clips.empty()) throw std::invalid_argument(fmt::format("No music track is named \"{}\"", trackName));
    // Entries that share the name are variants of one track, and one of them is picked.
    const AudioClip clip = Utils::PickRandom(clips);
    if (instance && clip) StartRoutine(CrossFade(clip, delay, delayStartFadeOut));
}

void AudioAssistant::PlayRandomMusic() {
    // Just the name of the picked entry counts; PlayMusic picks again among all entries that share
    // it.
    PlayMusic(Utils::PickRandom(_soundCfg->listBgm).name, kMusicFadeSeconds, 0);
}

// The clip is taken by value because the routine outlives the call that started it. The delay is
// the length of each fade, counted in steps of 0.02, so 0.3 takes about 15 frames; at 0 both loops
// are skipped and the track changes without a fade. The volume is read anew at each step, so a
// changed setting takes effect during the fade.
Routine AudioAssistant::CrossFade(AudioClip clip, float delay, float delayStartFadeOut) {
    if (music->clip) {
        for (float t = delay; t > 0; t -= TimeUnScaleDentaTime) {
            music->SetVolume(t * MusicVolume());
            co_await NextFrame();
        }
    }
    music->clip = clip;
    // A pause between the two fades, after the old track has faded out.
    co_await Yielders::Get(delayStartFadeOut);

    if (!music->IsPlaying()) music->Play();
    for (float t = 0; t < delay; t += TimeUnScaleDentaTime) {
        music->SetVolume(t * MusicVolume());
        co_await NextFrame();
    }
    music->SetVolume(MusicVolume());
}

// A configured 0.5 and a player setting of 0.6 give 0.3. Without settings the configured volume
// applies as it is.
float AudioAssistant::MusicVolume() const {
    const SettingData* setting = PlayerSettings();
    return _soundCfg->volumeBgm * (setting ? setting->musicVolume : 1);
}

// Lowers the volume at once. It stays low until FadeInMusic, a change of settings or a cross-fade
// sets it again.
void AudioAssistant::FadeOutMusic() {
    music->SetVolume(kFadedOutVolume);
}

void AudioAssistant::FadeInMusic() {
    music->SetVolume(MusicVolume());
}

void AudioAssistant::Pause() {
    music->Pause();
}

void AudioAssistant::PlayAgain() {
    music->UnPause();
}

void AudioAssistant::UpdateSoundSetting() {
    const SettingData* setting = PlayerSettings();
    // Without settings both sources keep the volume they have.
    if (!setting) return;
    sfx->SetVolume(_soundCfg->volumeSfx * setting->soundVolume);
    music->SetVolume(MusicVolume());
}

}  // namespace fenwold
