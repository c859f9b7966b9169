#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/audio/type_sound.h"

namespace fenwold {

struct Bgm {
    /// Several clips may share a name; one of them is then picked at random.
    std::string name;
    AudioClip track;
};

struct Sfx {
    const AudioClip& Audioclip() const { return audioClip; }

    AudioClip audioClip;
    TypeSound typeSound = TypeSound::Button;
};

class SoundConfig {
public:
    /// The track that plays for the whole run.
    static constexpr const char* kMainTrack = "BG Music";

    /// A type without a clip of its own sounds as `Button`. Throws if that has none either, or if a type is
    /// listed twice.
    const AudioClip& GetAudio(TypeSound typeSound) const;
    void ResetCache() { _dictAudioClip.reset(); }

    std::vector<Bgm> listBgm;
    std::vector<Sfx> listSfx;
    /// Before the player's own settings.
    float volumeBgm = 0.5f;
    float volumeSfx = 1.0f;

private:
    mutable std::optional<std::map<TypeSound, AudioClip>> _dictAudioClip;
};

}  // namespace fenwold
