/*
 * Reads sounds.json: two volumes from 0 to 1, the music tracks and the sound effects. Tracks go by
 * name and effects by type. The main track and the Button effect must be there, while other
 * effects may be left out.
 */
#include <algorithm>

#include "scenes/config/config_value.h"
#include "scenes/config/configuration.h"

namespace fenwold {
namespace {

// In the order of `TypeSound`, from `Button`.
constexpr std::string_view kSoundNames[] = {"Button",        "OpenPopup",      "ClosePopup", "LevelUp",
                                            "FruitMerge",    "FruitDisappear", "GameOver",   "ChallengeWin",
                                            "ChallengeLose", "Claim",          "Place",      "ComboFinish1",
                                            "ComboFinish2",  "ComboFinish3",   "Charge"};

}  // namespace

SoundConfig LoadSoundConfig() {
    const ConfigValue file = ConfigValue::Open("sounds.json");
    SoundConfig config;
    config.volumeBgm = file["volumeBgm"].Float(0, 1);
    config.volumeSfx = file["volumeSfx"].Float(0, 1);

    for (const ConfigValue& track : file["music"].Items()) {
        const std::string name = track["name"].Text();
        config.listBgm.push_back({name, track["clip"].Sound()});
    }
    file["music"].Require(std::ranges::count(config.listBgm, SoundConfig::kMainTrack, &Bgm::name) > 0,
                          std::string("needs a track named ") + SoundConfig::kMainTrack);

    const auto isListed = [&](TypeSound type) {
        return std::ranges::count(config.listSfx, type, &Sfx::typeSound) > 0;
    };
    for (const ConfigValue& effect : file["effects"].Items()) {
        // The place of the name is cast to the enum, so "ClosePopup" at place 2 becomes the value
        // 2. A new sound has to take the same place in the names and in the enum.
        const auto type = static_cast<TypeSound>(effect["type"].OneOf(kSoundNames));
        // Asked before the effect is added, or it would find itself.
        effect["type"].Require(!isListed(type), "is listed twice");
        config.listSfx.push_back({effect["clip"].Sound(), type});
    }
    file["effects"].Require(isListed(TypeSound::Button),
                            "needs a Button effect, which stands in for missing ones");
    return config;
}

}  // namespace fenwold
