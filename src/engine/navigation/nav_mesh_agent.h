#pragma once

#include <optional>

#include "engine/core/component.h"

namespace fenwold {

/// Walks its object to a destination. The world has no obstacles, so the path is a straight line.
class NavMeshAgent : public Component {
public:
    /// World units per second of game time.
    float speed = 3.5f;
    /// The agent stands still once it is this near.
    float stoppingDistance = 0;

    void SetDestination(Vec3 destination) { _destination = destination; }
    /// Never: a straight path is known at once.
    bool PathPending() const { return false; }
    /// 0 when it has nowhere to go.
    float RemainingDistance() const;
    Vec3 Velocity() const { return _velocity; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::optional<Vec3> _destination;
    Vec3 _velocity;
};

}  // namespace fenwold
