#pragma once

#include "engine/core/component.h"
#include "engine/core/template.h"

namespace fenwold {

class ChallengeTargetUI;
class Text;
struct ChallengeLevelConfig;

/// What a level asks for: its targets and its time limit.
class ChallengeGoal : public Component {
public:
    void Init(const ChallengeLevelConfig& levelConfig);

    Template<ChallengeTargetUI> targetPrefab;
    Ref<Transform> targetContainer;
    Ref<Text> timeLimit;
};

}  // namespace fenwold
