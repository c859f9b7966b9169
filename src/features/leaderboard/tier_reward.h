#pragma once

#include "game/config/reward_type.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class Text;

/// Shows what the next tier brings, and pays it. Only coins are paid.
class TierReward : public MVBehaviour {
public:
    Ref<SceneObject> coin;
    Ref<SceneObject> gift;
    Ref<Text> valueLabel;

    void InitCoin(int coinValue);
    void InitGift();
    void ClaimReward();

private:
    RewardType _rewardType = RewardType::Coin;
    int _coinValue = 0;
};

}  // namespace fenwold
