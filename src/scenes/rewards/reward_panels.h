/*
 * Gathers the panel types of the six reward popups and declares a builder for each, which takes
 * the layer to build in and answers the panel, so that code opening popups needs only this one
 * include.
 */
#pragma once

#include "features/chest_room/popup_chest_room.h"
#include "features/daily_reward/popup_daily_reward.h"
#include "features/leaderboard/popup_leaderboard.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "features/offline_reward/popup_offline_reward.h"
#include "features/online_gift/popup_online_reward.h"

namespace fenwold {

Ref<PopupDailyReward> BuildPopupDailyReward(Transform& layer);
Ref<PopupOnlineReward> BuildPopupOnlineReward(Transform& layer);
Ref<PopupOfflineReward> BuildPopupOfflineReward(Transform& layer);
Ref<PopupLuckyWheel> BuildPopupLuckyWheel(Transform& layer);
Ref<PopupChestRoom> BuildPopupChestRoom(Transform& layer);
Ref<PopupLeaderboard> BuildPopupLeaderboard(Transform& layer);

}  // namespace fenwold
