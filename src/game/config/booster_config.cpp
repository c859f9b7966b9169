/*
 * Searches the list in order; the pointer returned aims into the vector and holds only while that
 * is unchanged.
 */
#include "game/config/booster_config.h"

#include <algorithm>

namespace fenwold {

const BoosterConfig* BoosterConfigGroup::GetBoosterConfig(BoosterType type) const {
    const auto entry = std::ranges::find(boosterConfigs, type, &BoosterConfig::type);
    return entry == boosterConfigs.end() ? nullptr : &*entry;
}

}  // namespace fenwold
