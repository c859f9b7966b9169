/*
 * Drives the ad manager through a controller that only records what it is asked to show, so each
 * test decides when an ad displays, finishes or pays. The fixture wakes its own manager over the
 * game's, switches ads on, restarts the cooldown and drops the records of the start. The tests
 * then step time and compare the placements shown, the events sent and the rewards paid.
 */
#include "ads/ad_manager.h"

#include "ads/gameplay_inter_controller.h"
#include "ads/popup_inter_ads_notif.h"
#include "engine/core/game_time.h"
#include "engine/ui/text.h"
#include "game/ui/popup_notification.h"
#include "services/remote_config_manager.h"
#include "studio/events/event_global_manager.h"
#include "support/game_test.h"
#include "support/service_records.h"

namespace fenwold {
namespace {

using namespace testing;

/// A controller whose ads are ready, and give their signals, exactly when the test says.
struct ScriptedController : IMediationController {
    void Init() override {}
    void LoadInterReward() override {}
    void OnStartWatchFullscreenAds() override { AdManager::Instance()->onStartFullscreenAds(); }
    void OnFinishWatchFullscreenAds() override { AdManager::Instance()->onFinishFullscreenAds(); }
    AdsStatus InterAdStatus() const override { return StatusOf(interstitialReady); }
    bool IsInterstitialLoaded() const override { return interstitialReady; }
    void ShowInterstitial(const std::string& placement) override { shown.push_back(placement); }
    AdsStatus RewardAdStatus() const override { return StatusOf(videoReady); }
    bool IsRewardedAdLoaded() const override { return videoReady; }
    void ShowRewardedAd(const std::string& placement) override { shown.push_back(placement); }
    bool IsBannerAdLoaded() const override { return true; }
    void ShowBanner() override {}
    void HideBanner() override {}
    float GetBannerHeight() const override { return 75; }

    // Plays a full display of the ad asked for last: the reward report first, then the finish. A
    // finish alone stands for an ad that failed to display. At least one ad must have been asked
    // for.
    void DisplayInterstitial() {
        AdManager::Instance()->TryLogAdRewardReceived(shown.back(), AdsType::Interstitial, "Net");
        OnFinishWatchFullscreenAds();
    }
    static AdsStatus StatusOf(bool ready) { return ready ? AdsStatus::LoadSucceeded : AdsStatus::LoadFailed; }

    bool interstitialReady = true;
    bool videoReady = true;
    std::vector<std::string> shown;
};

class AdManagerTest : public GameTest {
protected:
    AdManagerTest() {
        StartAtHome();
        // The copy that wakes later takes over from the game's own.
        Transform& object = Scene::Root().CreateChild();
        // Inactive while it is put together, so that maxMediation is set before the manager wakes.
        object.SetActive(false);
        controller = object.Add<ScriptedController>();
        ads = object.Add<AdManager>();
        ads->maxMediation = controller;
        object.SetActive(true);
        SetAdsOn(true);
        // Gates are timed from here, whatever the start of the game took.
        ads->ResetInterCooldown();
        ForgetServiceRecords();
    }

    static void SetAdsOn(bool on) { RemoteConfigManager::Instance()->shouldShowAds = on; }
    // The result tells whether an ad was asked for, not whether the reward was paid: with ads off
    // it is false and `paid` still rises.
    bool AskForVideo() {
        return ads->ShowRewardedAds("Continue", {ads, [this] { ++paid; }});
    }
    // The placement "Continue" is logged in lower case.
    static std::string Clicked(const char* status, const char* type) {
        return fmt::format(R"(zephrin_ad_button_clicked {{"status":"{}","location":"continue","type":"{}"}})",
                           status, type);
    }

    // Looks at the gate a tenth of a second before the given moment and again at it. Time moves on
    // by `seconds`, so the next call in a test counts from there.
    void ExpectGateOpensAfter(double seconds, const char* placement) {
        Seconds(seconds - 0.1);
        EXPECT_FALSE(ads->CanShowInterstitial(placement));
        Seconds(0.1);
        EXPECT_TRUE(ads->CanShowInterstitial(placement));
    }

    Ref<ScriptedController> controller;
    Ref<AdManager> ads;
    int paid = 0;
};

// Each function knows its own prefix only. That is why an interstitial standing in for the video
// "Continue" is shown as "Inter_Reward_Continue".
TEST(AdPlacementNames, APrefixIsAddedOnlyWhereTheNameDoesNotBeginWithIt) {
    const struct {
        std::string input, inter, reward;
    } kCases[] = {
        {"BreakAds", "Inter_BreakAds", "Reward_BreakAds"},
        {"", "Inter_", "Reward_"},
        {"Inter_Idle", "Inter_Idle", "Reward_Inter_Idle"},
        {"Reward_Continue", "Inter_Reward_Continue", "Reward_Continue"},
        // Only a prefix at the very start counts.
        {"Idle_Inter_", "Inter_Idle_Inter_", "Reward_Idle_Inter_"},
        {"inter_Idle", "Inter_inter_Idle", "Reward_inter_Idle"},
    };
    for (const auto& [input, inter, reward] : kCases) {
        EXPECT_EQ(AdManager::VerifyInterAdPlacement(input), inter) << input;
        EXPECT_EQ(AdManager::VerifyRewardAdPlacement(input), reward) << input;
    }
}

TEST_F(AdManagerTest, TheCooldownPacesInterstitialsAndRestartsAtTheRequestAndAtTheFinish) {
    ads->interCooldownOverrideMap["BreakAds"] = 30;
    ExpectGateOpensAfter(30, "BreakAds");
    // EndLevel has no override and needs 90 seconds, of which 30 have passed. The refusal does not
    // restart the count, so 60 more open the gate.
    EXPECT_FALSE(ads->TryShowInterstitialAd("EndLevel", false));
    ExpectGateOpensAfter(60, "EndLevel");

    controller->interstitialReady = false;
    // Past the gate, the request restarts the cooldown even though no ad is loaded. The check
    // below also shows that CanShowInterstitial answers for the cooldown and not for a loaded ad.
    EXPECT_FALSE(ads->TryShowInterstitialAd("EndLevel", false));
    EXPECT_THAT(SentEvents(), ElementsAre("monetize_novideo_inter {}"));
    ExpectGateOpensAfter(30, "BreakAds");

    controller->interstitialReady = true;
    EXPECT_TRUE(ads->TryShowInterstitialAd("BreakAds", false));
    // These seconds tell the two restarts apart: counted from the request alone, the gate would
    // open 25 seconds after the finish.
    Seconds(5);
    controller->DisplayInterstitial();
    ExpectGateOpensAfter(30, "BreakAds");
    EXPECT_THAT(controller->shown, ElementsAre("Inter_BreakAds"));
}

TEST_F(AdManagerTest, AGameStartPushesTheCooldownsEndToFifteenSecondsButNeverPullsItIn) {
    // At 10 seconds 80 of the 90 remain, more than 15, so the first start changes nothing. By the
    // second start the cooldown is over, and the gate shuts for 15 seconds.
    Seconds(10);
    ads->VerifyInterCooldownOnGameStart();
    ExpectGateOpensAfter(80, "EndLevel");
    ads->VerifyInterCooldownOnGameStart();
    ExpectGateOpensAfter(15, "EndLevel");
}

TEST_F(AdManagerTest, WithAdsOffOrThePlacementDisabledARewardIsPaidAtOnceAndNoAdShows) {
    SetAdsOn(false);
    // The interstitial is only asked for because AskForVideo returns false, so this line makes
    // both requests. The interstitial's refusal sends no event.
    EXPECT_FALSE(AskForVideo() || ads->ShowInterstitialAd("Idle", false));
    SetAdsOn(true);
    ads->disableAdPlacements = {"Continue", "Idle"};
    EXPECT_FALSE(AskForVideo() || ads->ShowInterstitialAd("Idle", false));

    EXPECT_EQ(paid, 2);
    EXPECT_THAT(controller->shown, IsEmpty());
    EXPECT_THAT(SentEvents(),
                ElementsAre(Clicked("noads", "rewardedvideo"), Clicked("noads", "rewardedvideo")));
}

TEST_F(AdManagerTest, AVideoPaysExactlyOnceEvenIfAnInterstitialIsAskedForMeanwhile) {
    EXPECT_TRUE(AskForVideo());
    EXPECT_TRUE(ads->ShowInterstitialAd("Idle", false));
    // For a video the finish pays nothing. The reward waits for PayReward, whose second call finds
    // nothing left to pay.
    controller->OnFinishWatchFullscreenAds();
    EXPECT_EQ(paid, 0);

    for (int i = 0; i < 2; ++i) ads->PayReward();
    EXPECT_EQ(paid, 1);
    EXPECT_THAT(controller->shown, ElementsAre("Reward_Continue", "Inter_Idle"));
    EXPECT_THAT(SentEvents(), ElementsAre(Clicked("loadsucceeded", "rewardedvideo")));
}

TEST_F(AdManagerTest, AnInterstitialStandsInForAMissingVideoAndPaysOnceWhenDisplayed) {
    controller->videoReady = false;
    EXPECT_TRUE(AskForVideo());
    EXPECT_EQ(paid, 0);
    controller->DisplayInterstitial();
    // The display has already sent one finish, and this second one must not pay again.
    controller->OnFinishWatchFullscreenAds();

    EXPECT_EQ(paid, 1);
    EXPECT_THAT(controller->shown, ElementsAre("Inter_Reward_Continue"));
    EXPECT_THAT(SentEvents(),
                ElementsAre("monetize_novideo_rewarded {}", Clicked("loadsucceeded", "interstitial"),
                            StartsWith("zephrin_ad_reward_received")));
}

TEST_F(AdManagerTest, AStandInThatFailsToDisplayPaysButTheNextInterstitialIsNoReward) {
    controller->videoReady = false;
    AskForVideo();
    // With no reward report before it, the finish still pays, but no reward event is sent.
    controller->OnFinishWatchFullscreenAds();
    EXPECT_EQ(paid, 1);

    ads->ShowInterstitialAd("Idle", false);
    // The reward report runs for this ad too. It must find no reward pending, or the last video's
    // would be logged and paid here.
    controller->DisplayInterstitial();
    EXPECT_EQ(paid, 1);
    EXPECT_THAT(SentEvents("zephrin_ad_reward_received"), IsEmpty());
}

TEST_F(AdManagerTest, WithNothingToShowThePlayerIsToldAndNotPaid) {
    controller->videoReady = false;
    Device::SetNetworkReachable(false);
    EXPECT_FALSE(AskForVideo());
    EXPECT_TRUE(IsShowing(UiPanelType::PopupNoInternet));

    Device::SetNetworkReachable(true);
    controller->interstitialReady = false;
    EXPECT_FALSE(AskForVideo());
    EXPECT_EQ(PopupNotification::Instance()->txtMessage->GetText(),
              "No reward video available! Try again later.");

    EXPECT_EQ(paid, 0);
    EXPECT_THAT(SentEvents(),
                ElementsAre("monetize_novideo_rewarded {}", Clicked("nonetwork", "rewardedvideo"),
                            "monetize_novideo_rewarded {}", "monetize_novideo_inter {}",
                            Clicked("loadfailed", "interstitial")));
}

TEST_F(AdManagerTest, TheBannerHasAHeightOnlyWhileItIsShownAndAdsAreOn) {
    // The controller reports 75 throughout, so each 0 is the manager's own answer.
    EXPECT_EQ(ads->GetBannerHeight(), 0);
    EXPECT_TRUE(ads->ShowBanner());
    EXPECT_EQ(ads->GetBannerHeight(), 75);
    SetAdsOn(false);
    EXPECT_EQ(ads->GetBannerHeight(), 0);
    SetAdsOn(true);
    ads->HideBanner();
    EXPECT_EQ(ads->GetBannerHeight(), 0);
}

TEST_F(AdManagerTest, TheCountdownStopsGameTimeForFourSecondsAndASecondOneReplacesIt) {
    ads->ShowInterstitialAd("Idle", true);
    // The first countdown has 1.5 seconds left. If it went on beside the second, "Inter_Idle"
    // would be shown during the loop below.
    Seconds(2.5);
    ads->ShowInterstitialAd("EndLevel", true);
    // Seconds goes on driving the countdown while game time stands still.
    const double stoppedAt = Time::GameTime();
    for (const char* number : {"3", "2", "1", "0"}) {
        EXPECT_EQ(PopupInterAdsNotif::Instance()->notif->GetText(),
                  fmt::format("ADS will show in {}s", number));
        EXPECT_THAT(controller->shown, IsEmpty());
        Seconds(1);
    }
    EXPECT_THAT(controller->shown, ElementsAre("Inter_EndLevel"));
    EXPECT_EQ(Time::GameTime(), stoppedAt);

    Seconds(1);
    EXPECT_FALSE(PopupInterAdsNotif::Instance());
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(AdManagerTest, TheInPlayTriggerAsksWhenIdleAndOnALandingAfterTheCooldown) {
    Create<GameplayInterController>();
    Seconds(20);
    // The tap restarts the idle wait of 30 seconds, which now ends at 50 instead of 30. The
    // landing after it asks for nothing, since the cooldown still has 70 seconds to run.
    Tap({0.01f, 0.5f});
    EventGlobalManager::Instance()->onFruitFall.Dispatch();
    Seconds(29.9);
    EXPECT_FALSE(IsShowing(UiPanelType::PopupInterAdsNotif));
    // Covers the last tenth of the wait and the countdown of four seconds. The idle ad does not
    // wait for the cooldown, which would hold it until 90.
    Seconds(5);
    EXPECT_THAT(controller->shown, ElementsAre("Inter_Idle"));

    // Otherwise the long wait below would bring up another idle ad and restart the cooldown.
    ads->disableAdPlacements = {"Idle"};
    controller->DisplayInterstitial();
    ExpectGateOpensAfter(90, "BreakAds");
    EventGlobalManager::Instance()->onFruitFall.Dispatch();
    Seconds(5);
    EXPECT_THAT(controller->shown, ElementsAre("Inter_Idle", "Inter_BreakAds"));
}

}  // namespace
}  // namespace fenwold
