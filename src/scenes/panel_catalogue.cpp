/*
 * Pairs the id that each panel class declares with the function that builds the panel. Nothing is
 * built here: the list only carries the functions, and each makes its panel when it is called with
 * a layer. A new panel needs a kId in its class, a builder that takes just a Transform&, and an
 * entry in the list.
 */
#include "scenes/panel_catalogue.h"

#include "scenes/challenge/challenge_panels.h"
#include "scenes/demo/demo_panels.h"
#include "scenes/panels/ad_popups.h"
#include "scenes/panels/home_screen.h"
#include "scenes/panels/play_panels.h"
#include "scenes/panels/system_popups.h"
#include "scenes/rewards/reward_panels.h"
#include "studio/ui/ui_panel.h"

namespace fenwold {
namespace {

// T is deduced from what the builder returns, so an entry names only its function, and the id is
// sure to belong to the class that is built.
template <class T>
PanelTemplate Entry(Ref<T> (*build)(Transform& layer)) {
    return {T::kId, build};
}

}  // namespace

std::vector<PanelTemplate> PanelCatalogue() {
    return {
        // Home and system
        Entry(BuildMainScreen),
        Entry(BuildPopupSetting),
        Entry(BuildPopupRate),
        Entry(BuildPopupNotification),
        Entry(BuildPopupNoInternet),
        // The normal game
        Entry(BuildPlayScreen),
        Entry(BuildPopupTutorial),
        Entry(BuildPopupUseBooster),
        Entry(BuildPopupContinue),
        Entry(BuildPopupGameOver),
        // The challenge
        Entry(BuildChallengePlayScreen),
        Entry(BuildPopupStartChallenge),
        Entry(BuildPopupChallengeInit),
        Entry(BuildPopupChallengeWin),
        Entry(BuildPopupChallengeLose),
        // Ads
        Entry(BuildPopupInterAdsNotif),
        Entry(BuildPopupConsent),
        // The reward features
        Entry(BuildPopupDailyReward),
        Entry(BuildPopupOnlineReward),
        Entry(BuildPopupOfflineReward),
        Entry(BuildPopupLuckyWheel),
        Entry(BuildPopupChestRoom),
        Entry(BuildPopupLeaderboard),
        // The demo
        Entry(BuildDemoPopup),
        Entry(BuildDemoBottomPopup),
        Entry(BuildDemoSidePopup),
        Entry(BuildDemoShopScreen),
    };
}

}  // namespace fenwold
