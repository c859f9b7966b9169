/*
 * Turns panel ids into names and back through one table, in which a name's position is the numeric
 * value of its id. Both directions therefore depend on the table following the enum's order.
 */
#include "studio/ui/ui_panel_type.h"

#include <algorithm>
#include <array>

namespace fenwold {
namespace {

constexpr auto kNames = std::to_array<std::string_view>({
    "None",
    "MainScreen",
    "PopupSetting",
    "PopupRate",
    "PopupTutorial",
    "PopupNoInternet",
    "PopupNotification",
    "PlayScreen",
    "DemoPopup",
    "DemoBottomPopup",
    "DemoSidePopup",
    "ScreenDemoShop",
    "PopupOnlineReward",
    "PopupLuckyWheel",
    "PopupOfflineReward",
    "PopupChestRoom",
    "PopupDailyReward",
    "PopupLeaderboard",
    "PopupConsent",
    "PopupInterAdsNotif",
    "PopupGameOver",
    "PopupContinue",
    "PopupUseBooster",
    "ChallengePlayScreen",
    "PopupChallengeWin",
    "PopupChallengeLose",
    "PopupStartChallenge",
    "PopupChallengeInit",
    "SdkPlaceHolder",
});
// Stops the build if the counts differ, but two swapped names would pass. A new last id has to be
// named here too.
static_assert(kNames.size() == static_cast<std::size_t>(UiPanelType::SdkPlaceHolder) + 1);

}  // namespace

std::string_view ToString(UiPanelType id) {
    return kNames.at(static_cast<std::size_t>(id));
}

std::optional<UiPanelType> ParseUiPanelType(std::string_view name) {
    // The match is exact, case included: "PopupRate" stands at position 3 and yields the id of
    // value 3.
    const auto match = std::ranges::find(kNames, name);
    if (match == kNames.end()) return std::nullopt;
    return static_cast<UiPanelType>(match - kNames.begin());
}

}  // namespace fenwold
