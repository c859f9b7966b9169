#pragma once

#include "studio/mv_behaviour.h"

namespace fenwold {

class Image;
struct ChallengeTargetData;

/// The icon that flies from a collected fruit to its slot. It comes from the object pool, and goes back to it
/// when it lands.
class ChallengeTarget : public MVBehaviour {
public:
    void Init(const ChallengeTargetData& data);
    /// Pops up where it is, and then flies to `position`, in world space.
    Routine MoveCoroutine(Vec3 position, Action onComplete);
    void MoveTo(Vec3 position, Action onComplete);

    /// The part that moves and scales.
    Ref<Transform> visual;
    Ref<Image> icon;
};

}  // namespace fenwold
