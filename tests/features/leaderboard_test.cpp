/*
 * Checks which ranks the leaderboard lists for a climb and what the climb does to the score, tier,
 * coins and rows. Climb stores the old score, shows the board with the points to add and waits
 * until the animation is over. Tests of an interrupted climb call Show themselves and break in at
 * a chosen second. Score and coins are read from the shared save, and tier rules come from the
 * shared config, which some tests change before the board is shown.
 */
#include <nlohmann/json.hpp>

#include "engine/core/rect_transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "features/leaderboard/listed_ranks.h"
#include "features/leaderboard/popup_leaderboard.h"
#include "features/leaderboard/rank_item.h"
#include "game/config/config_manager.h"
#include "game/ui/popup_setting.h"
#include "support/game_test.h"

namespace fenwold {
namespace {

using testing::ElementsAre;

TEST(ListedRanksTest, ListsAShortClimbInFullAndSamplesALongOne) {
    // Two ranks are listed on either side, and the list is not cut off at 1, hence -1 and 0.
    EXPECT_THAT(ListedRanks(1, 1), ElementsAre(-1, 0, 1, 2, 3));
    EXPECT_THAT(ListedRanks(25, 10),
                ElementsAre(8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27));
    // From 8 to 28 would be 21 rows, one more than the list holds. Five rows around the new rank
    // and five around the old stay complete, and ten samples fill the middle. These match 10 + i *
    // 16 / 11 rounded, for i from 0 to 9, so they start at the new rank again and 10 and 11 appear
    // twice.
    EXPECT_THAT(ListedRanks(26, 10),
                ElementsAre(8, 9, 10, 11, 12, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23, 24, 25, 26, 27, 28));
    EXPECT_THAT(ListedRanks(120, 100), ElementsAre(98, 99, 100, 101, 102, 100, 102, 104, 105, 107, 109, 111,
                                                   113, 115, 116, 118, 119, 120, 121, 122));
}

class LeaderboardTest : public GameTest {
protected:
    void SetUp() override { StartAtHome(); }

    static ExtraFeatureConfig& Config() { return ConfigManager::Instance()->gameCfg.extraFeatureConfig; }

    PopupLeaderboard& Climb(int from, int by) {
        Save().user.score = from;
        PopupLeaderboard::Show(by);
        Seconds(3);
        return *PopupLeaderboard::Instance();
    }

    // Finds the row by its height on screen, within half a unit of the player's own, so it tests
    // where the list has scrolled to and not just its contents. It gives 0 if no row lines up.
    static int RankBehindPlayer(const PopupLeaderboard& board) {
        const float y = board.playerRank->GetTransform().Position().y;
        for (const auto& row :
             board.rankItemContainer->GetSceneObject().GetComponentsInChildren<RankItem>()) {
            if (std::abs(row->GetTransform().Position().y - y) < 0.5f) return row->rank;
        }
        return 0;
    }
};

TEST_F(LeaderboardTest, TheListCarriesThePlayerFromTheOldRankToTheNew) {
    // The rows of an earlier showing must not shift those of this one.
    Climb(0, 3);
    Save().user.score = 1000;
    Save().user.totalScoreOffset = 100;
    PopupLeaderboard::Show(1000);
    const PopupLeaderboard& board = *PopupLeaderboard::Instance();
    // Read before any time passes, when the player must still stand at the old rank and level with
    // its row.
    EXPECT_EQ(board.playerRank->rankText->GetText(), "#1,409");
    EXPECT_EQ(RankBehindPlayer(board), 1409);

    Seconds(3);
    EXPECT_EQ(board.playerRank->rankText->GetText(), "#789");
    EXPECT_EQ(board.playerRank->scoreText->GetText(), "2,000");
    EXPECT_EQ(RankBehindPlayer(board), 789);
}

TEST_F(LeaderboardTest, AScoreBelowEveryTierCountsAsTheLowest) {
    Config().tierConfigs[0].scoreRequire = 50;
    const PopupLeaderboard& board = Climb(10, 5);
    EXPECT_EQ(board.tierLabel->GetText(), "Bronze Tier");
    EXPECT_EQ(board.tierMaxScoreLabel->GetText(), "100");

    // Going from 15 to 55 passes the lowest tier's 50. The player already counted as being in that
    // tier, so this is no rise and pays nothing.
    Climb(15, 40);
    EXPECT_EQ(Save().user.money, 0);
}

TEST_F(LeaderboardTest, OnlyRisingToACoinTierPays) {
    // Reaching 100 pays the 150 coins. Gold now gives a Shake instead, so the climb to 500 adds no
    // coins, and falling back to 300 lands in Silver without paying for it again.
    Config().tierConfigs[2].rewardType = RewardType::Shake;
    Climb(0, 100);
    EXPECT_EQ(Save().user.money, 150);

    EXPECT_EQ(Climb(100, 400).tierLabel->GetText(), "Gold Tier");
    EXPECT_EQ(Climb(500, -200).tierLabel->GetText(), "Silver Tier");
    EXPECT_EQ(Save().user.money, 150);
}

TEST_F(LeaderboardTest, ReopeningDuringAClimbCountsEachScoreAndTierOnce) {
    for (const double secondsOpen : {0.5, 1.5}) {
        Save().user.score = Save().user.money = 0;
        PopupLeaderboard::Show(120);
        Seconds(secondsOpen);
        PopupLeaderboard::Instance()->Close();
        PopupLeaderboard::Show(7);
        Seconds(3);
        // 120 + 7. A lost first climb would leave 7, and one counted twice would give 247.
        EXPECT_EQ(Save().user.score, 127);
        EXPECT_EQ(Save().user.money, 150);
    }
}

TEST_F(LeaderboardTest, AClimbOverSeveralTiersPaysTheRewardThatWasShown) {
    EXPECT_EQ(Climb(40, 2000).tierLabel->GetText(), "Emerald Tier");
    // The climb to 2,040 passes several tiers at once but pays a single reward, not one for each.
    EXPECT_EQ(Save().user.money, 150);
}

TEST_F(LeaderboardTest, QuittingDuringAClimbKeepsItsScoreAndTier) {
    for (const double secondsOpen : {0.5, 1.5}) {
        Save().user.score = Save().user.money = 0;
        PopupLeaderboard::Show(120);
        Seconds(secondsOpen);
        // The game starts anew with the popup still open, so the result has to come from the
        // stored save.
        StartUntil(UiPanelType::MainScreen);
        EXPECT_EQ(Save().user.score, 120);
        EXPECT_EQ(Save().user.money, 150);
    }
}

TEST_F(LeaderboardTest, ASaveDuringAClimbStoresItsScoreAndTier) {
    // Before the climb and after its score, a restart would lose the score or the tier's coins.
    for (const double secondsOpen : {0.1, 1.1}) {
        Save().user.score = Save().user.money = 0;
        PopupLeaderboard::Show(120);
        Seconds(secondsOpen);
        PopupLeaderboard::Instance()->Close();
        Seconds(0.5);
        Click("MainScreen/ShowSetting");
        Until(UiPanelType::PopupSetting);
        // Toggling the music serves to get the save written at this moment.
        Click("PopupSetting/Toggle.Music");
        PopupSetting::Instance()->Close();
        const nlohmann::json stored = nlohmann::json::parse(StoredSave())["user"];
        EXPECT_EQ(stored["score"], 120);
        EXPECT_EQ(stored["money"], 150);

        // Whatever is left of the climb may now run out, and must not add the points or coins
        // again.
        Seconds(3);
        EXPECT_EQ(Save().user.score, 120);
        EXPECT_EQ(Save().user.money, 150);
    }
}

TEST_F(LeaderboardTest, TheBotsGainOnAnAbsentPlayerWithoutOverflow) {
    // Only whole intervals count, and the first is free: 7,000 seconds hold one and add nothing,
    // while 4.5 hours hold four, of which three add 2 each, so 10 becomes 16. An interval of zero
    // and a leaving time in the future add nothing, and a sum too large stops at INT32_MAX.
    const struct {
        DateTime left;
        int interval;
        int pointsPerInterval;
        int offset;
    } absences[] = {
        {DateTime::Now().AddSeconds(-7000), 3600, 2, 10},
        {DateTime::Now().AddSeconds(-4.5 * 3600), 3600, 2, 16},
        {DateTime::MinValue(), 0, 2, 10},
        {{9999, 1, 1}, 1, 1, 10},
        {DateTime::MinValue(), 1, 1000, INT32_MAX},
    };
    for (const auto& absence : absences) {
        Config().decreaseRankTimeInterval = absence.interval;
        Config().decreaseRankScoreOffset = absence.pointsPerInterval;
        Save().user.totalScoreOffset = 10;
        Save().user.lastTimeLogOut = absence.left;
        PopupLeaderboard::Show(0);
        EXPECT_EQ(Save().user.totalScoreOffset, absence.offset) << absence.left.ToIsoString();
        // Moving the leaving time to now keeps the next showing from counting the same absence
        // again.
        EXPECT_EQ(Save().user.lastTimeLogOut, DateTime::Now());
    }

    // The board still works at the ends of the range.
    EXPECT_EQ(Climb(1, INT32_MAX).tierLabel->GetText(), "Diamond Tier");
    EXPECT_EQ(Save().user.score, INT32_MAX);
}

}  // namespace
}  // namespace fenwold
