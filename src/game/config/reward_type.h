#pragma once

#include "game/data/booster_type.h"

namespace fenwold {

/// A booster has the same number here as in `BoosterType`.
enum class RewardType {
    Coin = 0,
    RemoveSmallFruit = 100,
    RemoveOneFruit = 101,
    UpgradeOneFruit = 102,
    Shake = 103
};

/// Marks a wrapped gift, which is only shown and pays nothing.
constexpr RewardType kGiftRewardType{-1};

constexpr RewardType ToRewardType(BoosterType type) {
    return static_cast<RewardType>(type);
}

}  // namespace fenwold
