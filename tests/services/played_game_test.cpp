#include "support/game_test.h"
#include "support/service_records.h"

namespace fenwold {
namespace {

using testing::ElementsAre;

class PlayedGameTest : public GameTest {
protected:
    /// Watches the ad that is on its way to its end, and closes it.
    void WatchAd() {
        constexpr Vec2 kCross{0.85f, 0.07f};
        Seconds(8);
        ASSERT_TRUE(Engine::IsSuspended());
        Tap(kCross);
    }

    void DropUntil(UiPanelType popup) {
        for (int drop = 0; drop < 1000 && !IsShowing(popup); ++drop) {
            // High enough to miss the buttons of the popup.
            Tap({0.15f + 0.1f * static_cast<float>(drop * 3 % 8), 0.15f});
            Seconds(0.5);
        }
        Until(popup);
    }

    /// The names of the analytics events sent since the last call.
    static std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names;
        for (const auto& record : ServiceRecords("analytics", "event")) names.push_back(record["name"]);
        ForgetServiceRecords();
        return names;
    }
};

TEST_F(PlayedGameTest, AFirstGameWithItsAdsLeavesTheseEventsInThisOrderAndNoOthers) {
    // Without the ads that come by the clock, whose number depends on how long the game lasts.
    StoreServices(R"({"banner": "no_fill", "remoteConfig": {
        "DisableAdPlacements": ["BreakAds"], "InterAdsCooldownOverride": {"EndLevel": 1}}})");
    StoreSave(R"({"user": {"showTut": false}})");
    Start();
    WatchAd();
    Until(UiPanelType::PlayScreen);
    EXPECT_THAT(TakeEventNames(), ElementsAre("zephrin_session_start", "appsflyer_info",
                                              "zephrin_ad_displayed", "ad_impression_zephrin",
                                              "ad_impression", "zephrin_ad_hidden", "zephrin_level_start"));

    // A full box is reported as a loss even if the game is then continued.
    DropUntil(UiPanelType::PopupContinue);
    Click("PopupContinue/Continue");
    WatchAd();
    EXPECT_THAT(TakeEventNames(),
                ElementsAre("zephrin_level_lose", "zephrin_ad_displayed", "zephrin_ad_button_clicked",
                            "ad_impression_zephrin", "ad_impression", "zephrin_ad_hidden",
                            "zephrin_ad_reward_received"));

    DropUntil(UiPanelType::PopupGameOver);
    Click("PopupGameOver/Replay");
    WatchAd();
    Until(UiPanelType::PlayScreen);
    EXPECT_THAT(TakeEventNames(),
                ElementsAre("zephrin_level_lose", "zephrin_earn_currency", "zephrin_ad_displayed",
                            "ad_impression_zephrin", "ad_impression", "ad_impression_threshold_3",
                            "zephrin_ad_hidden", "zephrin_level_start"));
}

}  // namespace
}  // namespace fenwold
