/*
 * Drives a NavMeshAgent towards a transform and dispatches OnDestinationReach once for each
 * completed walk. SetDestination stores the target, Update polls the agent and refreshes a moving
 * target, and Arrive ends the walk by clearing it.
 */
#include "studio/components/mv_nav_mesh_agent.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tweens.h"

namespace fenwold {
namespace {

constexpr float kSnapDistance = 0.1f;

}  // namespace

bool NavMeshHelper::IsDestinationReached(const NavMeshAgent& agent) {
    // While a path is pending, the remaining distance does not yet describe the new walk.
    return !agent.PathPending() && agent.RemainingDistance() <= agent.stoppingDistance;
}

void MVNavMeshAgent::Reset() {
    agent = GetComponent<NavMeshAgent>();
}

float MVNavMeshAgent::Speed() const {
    return agent->Velocity().Length();
}

void MVNavMeshAgent::SetDestination(Ref<Transform> target) {
    SetAgentEnable(true);
    _currentTargetTrans = target ? target : GetTransform();
    agent->SetDestination(_currentTargetTrans->Position());
}

void MVNavMeshAgent::SetAgentEnable(bool enable) {
    agent->SetEnabled(enable);
}

void MVNavMeshAgent::GoTo(Ref<Transform> target, Action onDestinationReach, bool snapDestination) {
    SetDestination(target);
    OnDestinationReach.RemoveAll();
    // A snap walk that was interrupted never ran its restore, and RemoveAll has just dropped it,
    // so the distance is reset here.
    RestoreStoppingDistance();
    if (snapDestination) {
        agent->stoppingDistance = kSnapDistance;
        OnDestinationReach.AddOnce({this, &MVNavMeshAgent::RestoreStoppingDistance});
    }
    OnDestinationReach.AddOnce(std::move(onDestinationReach));
}

void MVNavMeshAgent::Awake() {
    _initStoppingDistance = agent->stoppingDistance;
}

void MVNavMeshAgent::Update() {
    if (!agent->Enabled()) return;
    if (_currentTargetTrans && movingTarget) agent->SetDestination(_currentTargetTrans->Position());
    if (NavMeshHelper::IsDestinationReached(*agent)) Arrive();
}

void MVNavMeshAgent::OnDestroy() {
    Tweens::Kill(*this);
}

void MVNavMeshAgent::Arrive() {
    if (!_currentTargetTrans) return;
    // The target is cleared and the agent disabled before the dispatch, so that a listener can
    // start the next walk with GoTo without having it undone here.
    _currentTargetTrans = nullptr;
    if (disableAgentWhenIdle) SetAgentEnable(false);
    OnDestinationReach.Dispatch();
}

void MVNavMeshAgent::RestoreStoppingDistance() {
    agent->stoppingDistance = _initStoppingDistance;
}

}  // namespace fenwold
