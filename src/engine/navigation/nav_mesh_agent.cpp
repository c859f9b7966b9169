/*
 * Moves the agent straight towards its destination each frame and forgets the destination on
 * arrival.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/game_time.h"

namespace fenwold {

float NavMeshAgent::RemainingDistance() const {
    return _destination ? (*_destination - GetTransform().Position()).Length() : 0;
}

void NavMeshAgent::Update() {
    _velocity = {};
    const float distance = RemainingDistance();
    // Stopping short keeps the destination, so an agent that is pushed away sets off again.
    if (!_destination || distance <= std::max(stoppingDistance, 0.0f)) return;

    const Vec3 position = GetTransform().Position();
    _velocity = (*_destination - position) * (speed / distance);
    // A step that would overshoot lands exactly instead: 0.07 units of travel with 0.05 left.
    if (speed * Time::DeltaTime() < distance) {
        GetTransform().SetPosition(position + _velocity * Time::DeltaTime());
    } else {
        GetTransform().SetPosition(*_destination);
        _destination.reset();
    }
}

void NavMeshAgent::OnDisable() {
    _destination.reset();
    _velocity = {};
}

}  // namespace fenwold
