#pragma once

#include "engine/core/template.h"

namespace fenwold {

class ChallengeTarget;
class ChallengeTargetCollector;
class ChallengeTargetUI;

/// A target's slot on the play screen.
Template<ChallengeTargetCollector> TargetSlotTemplate();
/// The icon that flies to it.
Template<ChallengeTarget> FlyingTargetTemplate();
/// A target in a popup.
Template<ChallengeTargetUI> TargetCardTemplate();

}  // namespace fenwold
