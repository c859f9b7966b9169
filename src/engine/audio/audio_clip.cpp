/*
 * Loads each WAV once per asset name, to check it and measure its length, then hands out handles
 * that point at the shared record. The samples are freed again; only the name and length stay.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <fmt/core.h>

#include <map>

#include "engine/core/assets.h"

namespace fenwold {

struct ClipData {
    explicit ClipData(const std::string& assetName) : name(assetName) {
        const std::string path = Assets::Path(name);
        SDL_AudioSpec format{};
        Uint8* samples = nullptr;
        Uint32 bytes = 0;
        if (!SDL_LoadWAV(path.c_str(), &format, &samples, &bytes)) {
            Assets::Reject(fmt::format("Malformed sound {}: {}", path, SDL_GetError()));
        }
        SDL_FreeWAV(samples);
        // A frame is one sample for each channel. In 16-bit mono it takes 1 * 16 / 8 = 2 bytes, so
        // 88200 bytes at 44100 Hz last 1 second.
        const int bytesPerFrame = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
        seconds = static_cast<float>(bytes / bytesPerFrame) / static_cast<float>(format.freq);
    }

    std::string name;
    float seconds = 0;
};

AudioClip AudioClip::Load(const std::string& name) {
    static std::map<std::string, ClipData> clips;
    AudioClip clip;
    // A map does not move its entries as it grows, so this pointer stays good. If the constructor
    // throws, no entry is stored, and the next call tries the file again.
    clip._data = &clips.try_emplace(name, name).first->second;
    return clip;
}

const std::string& AudioClip::Name() const {
    static const std::string none;
    return _data ? _data->name : none;
}

float AudioClip::Seconds() const {
    return _data ? _data->seconds : 0;
}

}  // namespace fenwold
