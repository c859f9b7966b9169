/*
 * Checks that the online gift pays once per wait and the offline reward once per opening,
 * whichever claim method is called and however often. The online wait runs from a time kept in
 * GameManager, so HaveWaited moves that time back instead of letting minutes pass.
 */
#include "engine/core/game_time.h"
#include "features/offline_reward/popup_offline_reward.h"
#include "features/online_gift/popup_online_reward.h"
#include "game/game_manager.h"
#include "support/game_test.h"

namespace fenwold {
namespace {

class GiftsTest : public GameTest {
protected:
    void SetUp() override { StartAtHome(); }

    static void HaveWaited(float seconds) {
        GameManager::Instance()->lastClaimOnlineGiftTime = static_cast<float>(Time::GameTime()) - seconds;
    }
};

TEST_F(GiftsTest, TheOnlineGiftIsReadyHalfASecondAfterItsInterval) {
    // The rest of the 300 seconds is rounded to the nearest whole: 0.4 and -0.4 both give 0, and
    // -0.6 gives -1.
    for (const auto& [waited, remaining] : {std::pair{0.0f, 300}, {299.6f, 0}, {300.4f, 0}, {300.6f, -1}}) {
        HaveWaited(waited);
        EXPECT_EQ(PopupOnlineReward::GetRemainTime(), remaining) << waited;
    }
}

TEST_F(GiftsTest, TheOnlineGiftPaysOncePerWait) {
    PopupOnlineReward::Show();
    const Ref<PopupOnlineReward> popup = PopupOnlineReward::Instance();
    popup->Claim();
    EXPECT_EQ(Save().user.money, 0);

    HaveWaited(301);
    // The first claim pays and restarts the wait, so the two after it find nothing due.
    popup->ClaimAds();
    popup->Claim();
    popup->ClaimAds();
    EXPECT_EQ(Save().user.money, 150);
    EXPECT_EQ(PopupOnlineReward::GetRemainTime(), 300);
}

TEST_F(GiftsTest, AViewSwitchDoesNotOutliveItsShowing) {
    HaveWaited(300);
    PopupOnlineReward::Show();
    const Ref<PopupOnlineReward> popup = PopupOnlineReward::Instance();
    Seconds(0.4);
    // Steps frame by frame to stop just as the view begins to shrink. The limit of 120 frames ends
    // the loop if it never does, and the assertion then fails.
    for (int frame = 0; frame < 120 && popup->notClaimableRoot->localScale.x == 1; ++frame) Frames();
    ASSERT_LT(popup->notClaimableRoot->localScale.x, 1);

    popup->Claim();
    PopupOnlineReward::Show();
    Seconds(1);
    EXPECT_FALSE(popup->claimableRoot->ActiveSelf());
    EXPECT_TRUE(popup->notClaimableRoot->ActiveSelf());
}

TEST_F(GiftsTest, TheOfflineRewardPaysOncePerOpening) {
    PopupOfflineReward::Show();
    const Ref<PopupOfflineReward> popup = PopupOfflineReward::Instance();
    popup->Claim();
    popup->ClaimAds();
    popup->Claim();
    EXPECT_EQ(Save().user.money, 1000);
}

}  // namespace
}  // namespace fenwold
