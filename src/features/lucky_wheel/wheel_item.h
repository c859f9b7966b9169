#pragma once

#include "game/config/reward_type.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class Text;

/// One slice of the wheel.
class WheelItem : public MVBehaviour {
public:
    Ref<SceneObject> coin;
    Ref<SceneObject> gift;
    Ref<Text> valueText;
    /// Anything but `Coin` pays nothing.
    RewardType type = RewardType::Coin;

    void InitCoin(int val);
    void InitGift();
    void Claim();

private:
    int _value = 0;
};

}  // namespace fenwold
