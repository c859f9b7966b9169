#include "game/config/fruit_config.h"

#include <algorithm>

namespace fenwold {

const FruitConfig* FruitConfigGroup::GetFruit(int level) const {
    const auto entry = std::ranges::find(fruitConfigs, level, &FruitConfig::level);
    return entry == fruitConfigs.end() ? nullptr : &*entry;
}

int FruitConfigGroup::GetMaxFruitLevel() const {
    if (fruitConfigs.empty()) throw std::logic_error("No fruits are configured");
    return std::ranges::max_element(fruitConfigs, {}, &FruitConfig::level)->level;
}

}  // namespace fenwold
