#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/config/reward_type.h"

namespace fenwold {

/// A configured reward, which pays itself out.
struct RewardBase {
    explicit RewardBase(int amount) : value(amount) {}
    virtual ~RewardBase() = default;

    virtual RewardType Type() const = 0;
    /// `position` tells analytics where it was earned. Nothing is saved.
    virtual void ClaimReward(const std::string& position) const = 0;

    int value;
};

struct CoinReward : RewardBase {
    using RewardBase::RewardBase;

    RewardType Type() const override { return RewardType::Coin; }
    void ClaimReward(const std::string& position) const override;
};

struct BoosterReward : RewardBase {
    BoosterReward(BoosterType booster, int amount) : RewardBase(amount), type(booster) {}

    RewardType Type() const override { return ToRewardType(type); }
    void ClaimReward(const std::string& position) const override;

    BoosterType type;
};

using RewardList = std::vector<std::shared_ptr<const RewardBase>>;

}  // namespace fenwold
