#pragma once

#include "engine/render/sprite.h"
#include "game/config/reward_type.h"
#include "studio/utils/serialized_dictionary.h"

namespace fenwold {

struct RewardConfig {
    /// An empty picture if the type has none.
    Sprite GetRewardIcon(RewardType type) const;

    SerializedDictionary<RewardType, Sprite> rewardIconMap;
};

}  // namespace fenwold
