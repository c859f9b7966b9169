/*
 * Checks on which dates the daily reward is due, what a claim pays and which tile a stored count
 * points to. The tests write the claim time or count into the save, then read the popup's tiles
 * through Tiles, one letter for each day. The expected dates hold for a clock that stands on 5
 * March 2026.
 */
#include "engine/core/device.h"
#include "features/daily_reward/daily_reward_button.h"
#include "features/daily_reward/daily_reward_item.h"
#include "features/daily_reward/popup_daily_reward.h"
#include "support/game_test.h"

namespace fenwold {
namespace {

class DailyRewardTest : public GameTest {
protected:
    /// One letter a tile: x is claimed, ! is claimable and . is neither.
    static std::string Tiles() {
        std::string tiles;
        for (const Ref<DailyRewardItem>& tile : PopupDailyReward::Instance()->dailyRewardItems)
            tiles += tile->claimed->ActiveSelf() ? 'x' : tile->claimable->ActiveSelf() ? '!' : '.';
        return tiles;
    }
};

TEST_F(DailyRewardTest, IsDueOnlyOnADateLaterThanTheLastClaim) {
    // Whole dates are compared, neither hours passed nor single fields. One second before midnight
    // on 4 March is already yesterday, and 31 December 2025 is earlier although its day and month
    // are both greater.
    const std::pair<DateTime, bool> lastClaims[] = {
        {DateTime::MinValue(), true},
        {{2026, 3, 4, 23, 59, 59}, true},
        {{2026, 2, 28}, true},
        {{2025, 12, 31}, true},
        {{2026, 3, 5}, false},
        {{2026, 3, 5, 23}, false},
        // The clock has been set back since these, though its day or month is the greater.
        {{2026, 4, 1}, false},
        {{2027, 1, 20}, false},
    };
    StartAtHome();
    const Ref<DailyRewardButton> button = Scene::FindAll<DailyRewardButton>().at(0);
    for (const auto& [last, due] : lastClaims) {
        Save().user.lastDailyRewardClaimTime = last;
        // The wait is for the button, which has to follow the changed save without the popup being
        // opened.
        Seconds(1.1);
        EXPECT_EQ(PopupDailyReward::IsClaimable(), due) << last.ToIsoString();
        EXPECT_EQ(button->notif->ActiveSelf(), due) << last.ToIsoString();
    }
}

TEST_F(DailyRewardTest, PaysOnlyWhileDueAndAlwaysTheNextDay) {
    StoreSave(R"({"user": {"Level": 1, "dailyRewardClaimedCount": 2}})");
    StartUntil(UiPanelType::PopupDailyReward);
    const Ref<PopupDailyReward> popup = PopupDailyReward::Instance();
    EXPECT_EQ(Tiles(), "xx!....");

    popup->ClaimReward();
    popup->ClaimReward();
    EXPECT_EQ(Save().user.money, 200);
    EXPECT_EQ(Tiles(), "xxx....");
    EXPECT_EQ(std::ranges::count(host.playedClips, "sounds/claim.wav"), 1);

    // Before the popup has noticed the new day.
    Device::MoveClock(TimeSpan::kSecondsPerDay);
    // The claim goes by the moved clock although the tiles are stale. This fourth day gives two
    // Shake boosters and no coins, so money stays at 200.
    popup->ClaimReward();
    EXPECT_EQ(Save().user.money, 200);
    EXPECT_EQ(Save().user.boosterQuantityMap[BoosterType::Shake], 2);
}

TEST_F(DailyRewardTest, AnyStoredCountHasItsPlaceInTheWeek) {
    // The place is the count modulo 7, kept within 0 to 6. So -1 becomes 6, where a plain % would
    // give -1, and INT32_MAX, which is 7 * 306783378 + 1, becomes 1.
    const std::pair<int, const char*> counts[] = {
        {6, "xxxxxx!"}, {7, "!......"}, {-1, "xxxxxx!"}, {INT32_MAX, "x!....."}};
    StartAtHome();
    Save().user.lastDailyRewardClaimTime = DateTime::MinValue();
    for (const auto& [count, tiles] : counts) {
        Save().user.dailyRewardClaimedCount = count;
        PopupDailyReward::Show();
        EXPECT_EQ(Tiles(), tiles) << count;
    }
}

}  // namespace
}  // namespace fenwold
