/*
 * Makes the views that show a level's targets in a popup. `Fill` empties the container, then
 * creates a view for each target and gives it the fruit's icon and the amount. The views are
 * returned so that the caller can mark some as done.
 */
#include "features/challenge/challenge_target_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/config_manager.h"
#include "studio/utils/interface.h"

namespace fenwold {

std::vector<Ref<ChallengeTargetUI>> ChallengeTargetUI::Fill(Transform& container,
                                                            const Template<ChallengeTargetUI>& prefab,
                                                            const std::vector<ChallengeTargetData>& targets) {
    Utils::DestroyChildren(container);
    std::vector<Ref<ChallengeTargetUI>> views;
    for (const ChallengeTargetData& target : targets) {
        views.push_back(prefab.Instantiate(container));
        views.back()->Init(target);
    }
    return views;
}

void ChallengeTargetUI::Init(const ChallengeTargetData& targetData) {
    icon->sprite = Cfg()->gameCfg.fruitConfigGroup.RequireFruit(targetData.fruitLevel).icon;
    require->SetText(std::to_string(targetData.amount));
    // Each view starts with its count; a popup that shows results calls `SetDone` after `Fill`.
    SetDone(false);
}

void ChallengeTargetUI::SetDone(bool isDone) {
    // The mark and the count take turns, so just one of them shows.
    done->SetActive(isDone);
    require->SetActive(!isDone);
}

}  // namespace fenwold
