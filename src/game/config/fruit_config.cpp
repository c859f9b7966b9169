/*
 * Looks fruits up by their `level` field and not by their place in the list, so the entries may
 * stand in any order and leave gaps.
 */
#include "game/config/fruit_config.h"

#include <algorithm>

namespace fenwold {

const FruitConfig* FruitConfigGroup::GetFruit(int level) const {
    const auto entry = std::ranges::find(fruitConfigs, level, &FruitConfig::level);
    return entry == fruitConfigs.end() ? nullptr : &*entry;
}

const FruitConfig& FruitConfigGroup::RequireFruit(int level) const {
    const FruitConfig* config = GetFruit(level);
    if (!config) throw std::logic_error("No fruit of level " + std::to_string(level) + " is configured");
    return *config;
}

int FruitConfigGroup::GetMaxFruitLevel() const {
    // An empty list has no greatest element, and the result below could not be dereferenced.
    if (fruitConfigs.empty()) throw std::logic_error("No fruits are configured");
    return std::ranges::max_element(fruitConfigs, {}, &FruitConfig::level)->level;
}

}  // namespace fenwold
