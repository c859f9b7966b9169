#pragma once

#include "engine/core/response.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

/// A milestone on the wheel's progress bar.
class LuckyWheelProgressReward : public MVBehaviour {
public:
    /// The part that bumps.
    Ref<Transform> rewardContainer;
    /// The mark of a reached milestone.
    Ref<SceneObject> claimed;
    /// After the bump.
    Response<> onClaim;

    void Claim();
    void SetClaimed(bool isClaimed);
};

}  // namespace fenwold
