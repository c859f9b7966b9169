/*
 * Pays coins through the game manager, but adds boosters straight to the player's stock and logs
 * them itself.
 */
#include "game/config/reward.h"

#include "game/game_manager.h"
#include "services/analytic_manager.h"

namespace fenwold {

void CoinReward::ClaimReward(const std::string& position) const {
    GameManager::Instance()->AddMoney(value, position);
}

void BoosterReward::ClaimReward(const std::string& position) const {
    int& stock = GameManager::Instance()->Data().user.boosterQuantityMap[type];
    // The sum stops at the limit instead of overflowing; the log still gets the full value.
    stock = SaturatingAdd(stock, value);
    AnalyticManager::LogEarnItem(type, value, position);
}

}  // namespace fenwold
