#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/data/booster_type.h"

namespace fenwold {

struct BoosterConfig {
    BoosterType type = BoosterType::RemoveSmallFruit;
    Sprite icon;
    std::string boosterName;
    std::string boosterDescription;
};

struct BoosterConfigGroup {
    /// The first entry of that type, or nothing.
    const BoosterConfig* GetBoosterConfig(BoosterType type) const;

    std::vector<BoosterConfig> boosterConfigs;
};

}  // namespace fenwold
