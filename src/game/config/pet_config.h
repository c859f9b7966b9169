#pragma once

#include "studio/utils/serialized_dictionary.h"

namespace fenwold {

struct PetConfig {
    /// In coins, for the upgrade from `level`; 0 if there is none.
    int GetUpgradePrice(int level) const;

    SerializedDictionary<int, int> petUpgradePriceMap;
};

}  // namespace fenwold
