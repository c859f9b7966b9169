#pragma once

#include "engine/core/component.h"

namespace fenwold {

/// Returns its object to the pool when the particle system on that object stops.
class ParticleAutoDespawn : public Component {
protected:
    void Awake() override;
};

}  // namespace fenwold
