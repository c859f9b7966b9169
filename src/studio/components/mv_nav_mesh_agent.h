#pragma once

#include "engine/core/relay.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class NavMeshAgent;

struct NavMeshHelper {
    static bool IsDestinationReached(const NavMeshAgent& agent);
};

/// Sends a navigation agent to a target, and tells when it has arrived.
class MVNavMeshAgent : public MVBehaviour {
public:
    Ref<NavMeshAgent> agent;
    bool disableAgentWhenIdle = false;
    /// Follows the target, instead of going to where it was.
    bool movingTarget = false;
    Relay<> OnDestinationReach;

    /// For the builder: takes the agent of this object.
    void Reset();

    float Speed() const;
    /// With no target, the agent arrives where it stands.
    void SetDestination(Ref<Transform> target);
    void SetAgentEnable(bool enable);
    /// Replaces every listener. With `snapDestination` this one walk goes right up to the target.
    void GoTo(Ref<Transform> target, Action onDestinationReach, bool snapDestination);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Arrive();
    void RestoreStoppingDistance();

    Ref<Transform> _currentTargetTrans;
    float _initStoppingDistance = 0;
};

}  // namespace fenwold
