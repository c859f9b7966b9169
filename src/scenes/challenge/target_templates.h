#pragma once

#include "engine/core/template.h"

namespace fenwold {

class ChallengeTarget;
class ChallengeTargetCollector;
class ChallengeTargetUI;

/// The play screen and the popups have room for this many.
constexpr std::size_t kMostChallengeTargets = 3;

/// A target's slot on the play screen.
Template<ChallengeTargetCollector> TargetSlotTemplate();
/// The icon that flies to it.
Template<ChallengeTarget> FlyingTargetTemplate();
/// A target in a popup.
Template<ChallengeTargetUI> TargetCardTemplate();

}  // namespace fenwold
