/*
 * Spins the lucky wheel and compares the coins paid with the slice that ends up under the pointer.
 * SetUp shows the popup once and keeps a reference that the tests go on using after Close and
 * Show. Slices, UnderPointer and ReachedMilestones read the result from the widgets, while money
 * and progress come from the shared save. The tests also break into a spin by closing, saving,
 * losing focus or starting the game again, since its prize must be paid exactly once in each case.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "engine/ui/text.h"
#include "features/lucky_wheel/lucky_wheel_progress.h"
#include "features/lucky_wheel/lucky_wheel_progress_reward.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "features/lucky_wheel/wheel_item.h"
#include "support/game_test.h"

namespace fenwold {
namespace {

// Long enough for one spin to stop and pay.
constexpr double kSpinSeconds = 5.1;

class LuckyWheelTest : public GameTest {
protected:
    void SetUp() override {
        StartAtHome();
        PopupLuckyWheel::Show();
        wheel = PopupLuckyWheel::Instance();
    }

    /// 0 for the gift.
    static int Shown(const Ref<WheelItem>& slice) {
        return slice->coin->ActiveSelf() ? std::stoi(slice->valueText->GetText()) : 0;
    }

    std::vector<int> Slices() const {
        std::vector<int> values;
        std::ranges::transform(wheel->wheelItems, std::back_inserter(values), Shown);
        return values;
    }

    int UnderPointer() const {
        for (const Ref<WheelItem>& slice : wheel->wheelItems) {
            // remainder folds the angle into -180 to 180, so a slice at 359.95 degrees counts as
            // -0.05 and matches. No match means that the wheel is not at rest on a slice, and the
            // helper throws.
            if (std::abs(std::remainder(slice->GetTransform().Angle(), 360)) < 0.1) return Shown(slice);
        }
        throw std::runtime_error("The wheel stands between two slices");
    }

    std::vector<int> ReachedMilestones() const {
        std::vector<int> reached;
        for (const auto& [spins, marker] : wheel->luckyWheelProgress->rewardMap) {
            if (marker->claimed->ActiveSelf()) reached.push_back(spins);
        }
        return reached;
    }

    Ref<PopupLuckyWheel> wheel;
};

TEST_F(LuckyWheelTest, EachShowingDealsDistinctPrizesAndTheOneUnderThePointerIsPaid) {
    std::set<std::vector<int>> deals;
    for (int spin = 0; spin < 20; ++spin) {
        PopupLuckyWheel::Show();
        const std::vector<int> slices = Slices();
        // The gift reads as 0, so eight distinct values mean one gift and seven different coin
        // prizes.
        EXPECT_EQ(std::set(slices.begin(), slices.end()).size(), 8u);
        EXPECT_THAT(slices, testing::Contains(0));
        deals.insert(slices);

        // Cleared before each spin, so that the balance afterwards is this prize alone.
        Save().user.money = 0;
        wheel->SpinAds();
        Seconds(kSpinSeconds);
        EXPECT_GT(Save().user.money, 0);
        EXPECT_EQ(Save().user.money, UnderPointer());
    }
    // Two different deals in twenty are enough, as chance may repeat one.
    EXPECT_GT(deals.size(), 1u);
}

TEST_F(LuckyWheelTest, TheGiftPaysNothing) {
    // At 101 every spin lands on the gift.
    wheel->giftRate = 101;
    for (int spin = 0; spin < 3; ++spin) {
        PopupLuckyWheel::Show();
        wheel->Spin();
        Seconds(kSpinSeconds);
        EXPECT_EQ(UnderPointer(), 0);
    }
    EXPECT_EQ(Save().user.money, 0);
}

TEST_F(LuckyWheelTest, ASpinSurvivesClosingAndReopening) {
    const std::vector<int> dealt = Slices();
    wheel->FreeSpin();
    wheel->Close();
    Seconds(2);
    PopupLuckyWheel::Show();
    // Unlike Spin, SpinAds is dropped while the wheel turns. The wait would cover two spins, yet
    // progress stays at 1 and one prize is paid. The reopened popup must also keep its slices, or
    // the prize would no longer match the pointer.
    wheel->SpinAds();
    Seconds(2 * kSpinSeconds);

    EXPECT_EQ(Slices(), dealt);
    EXPECT_EQ(Save().user.money, UnderPointer());
    EXPECT_EQ(Save().user.luckyWheelProgress, 1);
}

TEST_F(LuckyWheelTest, ASpinEarnedWhileTheWheelTurnsFollowsAfterIt) {
    wheel->FreeSpin();
    Seconds(1);
    wheel->Spin();
    // Progress goes up when a spin starts, so the waiting one is not counted yet.
    EXPECT_EQ(Save().user.luckyWheelProgress, 1);

    // With the second already waited this makes one full spin, and the next wait covers the one
    // that follows.
    Seconds(kSpinSeconds - 1);
    const int first = Save().user.money;
    EXPECT_GT(first, 0);
    Seconds(kSpinSeconds);
    EXPECT_EQ(Save().user.money, first + UnderPointer());
    EXPECT_EQ(Save().user.luckyWheelProgress, 2);
}

TEST_F(LuckyWheelTest, LeavingTheGameEndsTheSpinsAndSavesTheirPrizes) {
    wheel->FreeSpin();
    Seconds(1);
    engine->SetFocused(false);
    const int first = UnderPointer();
    // Losing focus has to finish the spin and store its prize at once. The comma closes the
    // number, so a prize of 15 cannot match a stored 150.
    EXPECT_THAT(StoredSave(), testing::HasSubstr(fmt::format(R"("money":{},)", first)));
    engine->SetFocused(true);
    Seconds(kSpinSeconds);
    EXPECT_EQ(Save().user.money, first);

    // Every slice pays one coin from here on.
    for (const Ref<WheelItem>& slice : wheel->wheelItems) slice->InitCoin(1);
    wheel->Spin();
    // This spin has to wait for the one before it, and starting the game again must pay both, one
    // coin each.
    wheel->Spin();
    wheel->Close();
    Seconds(1);
    StartUntil(UiPanelType::MainScreen);
    EXPECT_EQ(Save().user.money, first + 2);
}

TEST_F(LuckyWheelTest, ASaveWhileTheWheelTurnsStoresTheSpinWithItsPrize) {
    // A restart after such a save would keep the spent free spin and lose its prize.
    wheel->FreeSpin();
    wheel->Close();
    Seconds(1);
    Click("MainScreen/ShowSetting");
    Until(UiPanelType::PopupSetting);
    Click("PopupSetting/Toggle.Music");

    const nlohmann::json stored = nlohmann::json::parse(StoredSave())["user"];
    EXPECT_EQ(stored["lastFreeSpinTime"], Save().user.lastFreeSpinTime.ToIsoString());
    EXPECT_EQ(stored["luckyWheelProgress"], 1);
    // UnderPointer would throw if the wheel were still moving, so the save must have brought the
    // spin to its end as well.
    const int prize = UnderPointer();
    EXPECT_GT(prize, 0);
    EXPECT_EQ(stored["money"], prize);

    Seconds(kSpinSeconds);
    EXPECT_EQ(Save().user.money, prize);
}

TEST_F(LuckyWheelTest, ProgressIsRightOnOpeningAndStartsAgainAfterTen) {
    Save().user.luckyWheelProgress = 9;
    PopupLuckyWheel::Show();
    EXPECT_EQ(wheel->luckyWheelProgress->progressTxt->GetText(), "Progress: 9/10");
    EXPECT_THAT(ReachedMilestones(), testing::ElementsAre(3, 6));

    wheel->Spin();
    Seconds(kSpinSeconds);
    EXPECT_THAT(ReachedMilestones(), testing::ElementsAre(3, 6, 10));
    // A full row of ten stays on view until the next spin, which begins a new round below the
    // first milestone at 3.
    wheel->Spin();
    Seconds(kSpinSeconds);
    EXPECT_THAT(ReachedMilestones(), testing::IsEmpty());
}

TEST_F(LuckyWheelTest, TheWaitDoesNotOverflow) {
    // What remains is 14,400 less the whole seconds passed, so 14,400.9 gives 0 and 14,401 gives
    // -1. The seconds passed since MinValue are capped at INT32_MAX before the subtraction, and so
    // is the wait for a date far ahead.
    const std::pair<DateTime, int> lastSpins[] = {{DateTime::MinValue(), 14400 - INT32_MAX},
                                                  {DateTime::Now().AddSeconds(-14400.9), 0},
                                                  {DateTime::Now().AddSeconds(-14401), -1},
                                                  {{9999, 1, 1}, INT32_MAX}};
    for (const auto& [last, remaining] : lastSpins) {
        Save().user.lastFreeSpinTime = last;
        EXPECT_EQ(PopupLuckyWheel::GetRemainTime(), remaining) << last.ToIsoString();
    }
}

}  // namespace
}  // namespace fenwold
