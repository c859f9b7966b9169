/*
 * Finds the clip for a sound type through a map built on first use. After a change to the list,
 * ResetCache must be called for it to show.
 */
#include "game/audio/sound_config.h"

#include <stdexcept>

namespace fenwold {

const AudioClip& SoundConfig::GetAudio(TypeSound typeSound) const {
    if (!_dictAudioClip) {
        // Built aside and moved in when complete, so a duplicate that throws leaves no half-filled
        // map behind.
        std::map<TypeSound, AudioClip> clips;
        for (const Sfx& effect : listSfx) {
            const bool isNew = clips.emplace(effect.typeSound, effect.Audioclip()).second;
            if (!isNew) throw std::logic_error("A sound type is listed twice");
        }
        _dictAudioClip = std::move(clips);
    }
    auto clip = _dictAudioClip->find(typeSound);
    if (clip == _dictAudioClip->end()) clip = _dictAudioClip->find(TypeSound::Button);
    if (clip == _dictAudioClip->end()) throw std::logic_error("No Button sound is configured");
    return clip->second;
}

}  // namespace fenwold
