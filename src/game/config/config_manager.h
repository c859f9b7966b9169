#pragma once

#include "game/audio/sound_config.h"
#include "game/config/game_config.h"
#include "game/config/ui_config.h"
#include "studio/singleton.h"

namespace fenwold {

/// Holds every tunable value. The first scene fills it in; after that it is only read, so a pointer into it
/// holds for the run.
class ConfigManager : public Singleton<ConfigManager> {
public:
    SoundConfig audioCfg;
    GameConfig gameCfg;
    UiConfig uiConfig;
};

}  // namespace fenwold
