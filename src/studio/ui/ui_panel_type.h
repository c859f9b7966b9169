#pragma once

#include <optional>
#include <string_view>

namespace fenwold {

/// A panel's id. Its name decides its layer: see `GameHelper::GetPanelType`.
enum class UiPanelType {
    None,
    MainScreen,
    PopupSetting,
    PopupRate,
    PopupTutorial,
    PopupNoInternet,
    PopupNotification,
    PlayScreen,
    DemoPopup,
    DemoBottomPopup,
    DemoSidePopup,
    ScreenDemoShop,
    PopupOnlineReward,
    PopupLuckyWheel,
    PopupOfflineReward,
    PopupChestRoom,
    PopupDailyReward,
    PopupLeaderboard,
    PopupConsent,
    PopupInterAdsNotif,
    PopupGameOver,
    PopupContinue,
    PopupUseBooster,
    ChallengePlayScreen,
    PopupChallengeWin,
    PopupChallengeLose,
    PopupStartChallenge,
    PopupChallengeInit,
    SdkPlaceHolder,
};

/// The layers that panels lie on, from the back to the front.
enum class PanelType { None, Screen, Popup, Notification, Loading };

/// The id's name as written above.
std::string_view ToString(UiPanelType id);
std::optional<UiPanelType> ParseUiPanelType(std::string_view name);

}  // namespace fenwold
