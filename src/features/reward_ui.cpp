/*
 * Shows a reward and pays it on request. Init must come first, with a reward that is not null.
 */
#include "features/reward_ui.h"

#include <stdexcept>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/config_manager.h"

namespace fenwold {

void RewardUI::Init(std::shared_ptr<const RewardBase> reward) {
    // Shared ownership keeps the reward alive until it is claimed, even if the list it came from
    // is gone. From here on the parameter is empty, so the lines below use the member.
    _reward = std::move(reward);
    icon->sprite = Cfg()->gameCfg.rewardConfig.GetRewardIcon(_reward->Type());
    value->SetText(std::to_string(_reward->value));
}

void RewardUI::Claim(const std::string& position) const {
    if (!_reward) throw std::logic_error("This view shows no reward to claim");
    _reward->ClaimReward(position);
}

}  // namespace fenwold
