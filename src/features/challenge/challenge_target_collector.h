#pragma once

#include <vector>

#include "game/config/challenge_config.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class Camera;
class ChallengeTarget;
class Fruit;
class Image;
class Text;

/// The slot of one target. A fruit counts as soon as its icon is launched, but the slot shows it only when
/// the icon lands.
class ChallengeTargetCollector : public MVBehaviour {
public:
    const ChallengeTargetData& Target() const { return _target; }
    void SetTarget(const ChallengeTargetData& targetData);
    /// How many are still to be made: the icons in flight are not among them.
    int TargetRemain() const;

    /// Launches an icon if the fruit is one that is still needed.
    void TryCollect(const Fruit& fruit);
    /// One has landed.
    void OnCollected();
    void UpdateRemainTarget(bool checkWin);
    void ScaleTarget();
    /// Until no icon is in flight.
    Routine WaitForCollectComplete();

    /// Where the icons fly to.
    Ref<Transform> collectTrans;
    Ref<Image> targetIcon;
    Ref<Text> targetRemainLabel;
    Ref<Transform> done;

protected:
    void OnEnable() override;

private:
    int _targetRemain = 0;
    ChallengeTargetData _target;
    std::vector<Ref<ChallengeTarget>> _collectingTargets;
    Ref<Camera> _mainCam;
};

}  // namespace fenwold
