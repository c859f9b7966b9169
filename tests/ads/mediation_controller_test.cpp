/*
 * Follows the manager's ads through the local ad service, cutting the network at awkward moments.
 * Whatever happens, a watch has to end once, and only a displayed video may pay.
 */
#include "ads/ad_manager.h"
#include "engine/core/device.h"
#include "engine/core/game_time.h"
#include "support/ads_test.h"

namespace fenwold {
namespace {

class MediationControllerTest : public AdsTest {
protected:
    void SetUp() override {
        StartWithAds();
        ads = AdManager::Instance();
    }

    // The counter is held by reference and must outlive the action.
    Action Counting(int& count) {
        return {ads, [&count] { ++count; }};
    }

    Ref<AdManager> ads;
    int finished = 0;
    int paid = 0;
};

TEST_F(MediationControllerTest, AnInterstitialLostDuringItsCountdownEndsTheWatchAtOnce) {
    ASSERT_TRUE(ads->ShowInterstitialAd("Idle", /*notif=*/true, nullptr, Counting(finished)));
    Device::SetNetworkReachable(false);
    // Just past the four seconds of the countdown, when the ad should show but no longer can.
    Seconds(4.1);

    EXPECT_FALSE(IsSheetUp());
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(MediationControllerTest, AVideoLostAfterItsStartSignalEndsTheWatchAndPaysNothing) {
    // The network goes in the middle of ShowRewardedAds, after the request was accepted.
    const Action loseTheVideo{ads, [] { Device::SetNetworkReachable(false); }};
    ads->ShowRewardedAds("Continue", Counting(paid), loseTheVideo, Counting(finished));

    EXPECT_FALSE(ads->IsWatchingFullscreenAds());
    // Long enough for a late reward or a second finish to turn up.
    Seconds(4);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(paid, 0);
}

TEST_F(MediationControllerTest, AVideoSignalsTwoStartsItsFinishAtDisplayAndItsRewardLater) {
    int started = 0;
    ads->ShowRewardedAds("Continue", Counting(paid), Counting(started), Counting(finished));
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(ads->IsWatchingFullscreenAds());

    // The reward is due at about 3 seconds: not paid at 2.9, paid at 3.1.
    Seconds(2.9);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ads->IsWatchingFullscreenAds());
    EXPECT_EQ(paid, 0);

    Seconds(0.2);
    EXPECT_EQ(paid, 1);
    CloseSheet();
    // Closing the video starts loading the next one.
    EXPECT_EQ(ads->maxMediation->RewardAdStatus(), AdsStatus::Loading);
    Seconds(1);
    EXPECT_TRUE(ads->IsRewardAdReady());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace fenwold
