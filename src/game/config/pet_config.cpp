/*
 * Looks prices up by level in a map, which may have gaps.
 */
#include "game/config/pet_config.h"

namespace fenwold {

int PetConfig::GetUpgradePrice(int level) const {
    const int* price = petUpgradePriceMap.TryGet(level);
    return price ? *price : 0;
}

}  // namespace fenwold
