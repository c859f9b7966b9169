/*
 * Fills a goal panel from a level's configuration: one view for each target, and the time limit as
 * compact text.
 */
#include "features/challenge/challenge_goal.h"

#include "engine/ui/text.h"
#include "features/challenge/challenge_target_ui.h"
#include "studio/utils/formats.h"

namespace fenwold {

void ChallengeGoal::Init(const ChallengeLevelConfig& levelConfig) {
    ChallengeTargetUI::Fill(*targetContainer, targetPrefab, levelConfig.targetDatas);
    timeLimit->SetText(Utils::ToTimeFormatCompact(levelConfig.timeLimit));
}

}  // namespace fenwold
