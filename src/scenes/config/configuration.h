#pragma once

#include "game/audio/sound_config.h"
#include "game/config/game_config.h"
#include "studio/mv_game_setting.h"

namespace fenwold {

// Each reads its files of assets/config and checks them against what the game counts on. A bad value throws
// std::runtime_error with the file, the member and the reason.
GameConfig LoadGameConfig();
SoundConfig LoadSoundConfig();
MVGameSetting LoadGameSetting();

/// All of assets/config.
struct Configuration {
    GameConfig game = LoadGameConfig();
    SoundConfig sound = LoadSoundConfig();
    MVGameSetting setting = LoadGameSetting();
};

}  // namespace fenwold
