/*
 * Hooks the stop callback once, in Awake, so the particle system must be on the object by then.
 */
#include "studio/components/particle_auto_despawn.h"

#include "engine/core/object_pool.h"
#include "engine/render/particle_system.h"

namespace fenwold {

void ParticleAutoDespawn::Awake() {
    GetComponent<ParticleSystem>()->onStopped = {this, [this] { ObjectPool::Despawn(GetSceneObject()); }};
}

}  // namespace fenwold
