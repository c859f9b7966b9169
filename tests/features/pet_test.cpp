/*
 * Checks the pet on the main screen: which one is shown, what an upgrade costs and how the upgrade
 * plays out. The saved level rises as soon as the upgrade is paid for, while the level held by
 * PetCareController, kept in care, follows later in the animation. Many tests look into that gap
 * by quitting, closing the screen or acting in the middle of it. StartWith has to run first, as it
 * sets care, on which the other helpers depend.
 */
#include "features/pet/pet.h"

#include "ads/ad_manager.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "features/pet/pet_care_controller.h"
#include "game/config/config_manager.h"
#include "game/data/database.h"
#include "game/game_manager.h"
#include "game/ui/main_screen.h"
#include "studio/ui/gui_manager.h"
#include "support/game_test.h"

namespace fenwold {
namespace {

// Covers a whole upgrade, until the interface takes input again.
constexpr double kUpgradeSeconds = 2.6;

class PetTest : public GameTest {
protected:
    /// Every upgrade costs 1,300.
    void StartWith(int level, int money) {
        StartAtHome();
        // Prices are kept under the level being left, so 1 to 4 cover every step up to the last
        // level, 5.
        for (int from = 1; from < 5; ++from)
            ConfigManager::Instance()->gameCfg.petConfig.petUpgradePriceMap[from] = 1300;
        Save().user.currentPetLevel = level;
        Save().user.money = money;
        care = MainScreen::Instance()->petCare;
        // The screen was set up before the save was changed, so it has to read the level again.
        care->Init();
        Seconds(2);
    }

    // Levels count from 1 and pets from 0. This is the level on show, which lags behind the save
    // during an upgrade.
    Pet& ShownPet() const { return *care->pets[care->CurrentPetLevel() - 1]; }
    bool IsActing() const { return ShownPet().skeletonView->Current(0) == ShownPet().actionAnim; }
    float Flash() const { return ShownPet().GetComponent<FlashGroup>()->fillPhase; }
    static bool TakesInput() { return GUIManager::Instance()->rootCanvasGroup->interactable; }

    void GoHome() {
        GameManager::Instance()->LoadHome();
        Until(UiPanelType::MainScreen);
    }

    Ref<PetCareController> care;
};

TEST_F(PetTest, ShowsOnePetForAnyStoredLevelAndItActsOnATap) {
    // Stored levels are brought into 1 to 5, so -4 shows the first pet and INT32_MAX the last.
    const std::pair<int, const char*> cases[] = {
        {-4, "1/5"}, {2, "2/5"}, {3, "3/5"}, {4, "4/5"}, {INT32_MAX, "MAX LEVEL"}};
    for (const auto& [level, text] : cases) {
        SCOPED_TRACE(level);
        StartWith(level, 0);
        EXPECT_EQ(care->progressText->GetText(), text);
        EXPECT_FLOAT_EQ(care->progressSlider->Value(), static_cast<float>(std::clamp(level, 1, 5)) / 5);
        EXPECT_EQ(care->upgradeBtn->ActiveSelf(), level < 5);
        EXPECT_THAT(care->GetTransform().GetComponentsInChildren<Pet>(),
                    testing::ElementsAre(Ref<Pet>(ShownPet())));
        EXPECT_FALSE(IsActing());
        Click("MainScreen/PlayActionAnim");
        EXPECT_TRUE(IsActing());
    }
}

TEST_F(PetTest, ThePriceFollowsTheCoins) {
    StartWith(2, 1250);
    EXPECT_EQ(care->upgradePriceText->GetText(), "1,250/1,300");
    EXPECT_TRUE(care->adsIcon->ActiveSelf());
    // 1,250 + 50 is exactly the price, which is enough to drop the advert icon, and the text must
    // change without a frame in between.
    GameManager::Instance()->AddMoney(50, "Test");
    EXPECT_EQ(care->upgradePriceText->GetText(), "1,300");
    EXPECT_FALSE(care->adsIcon->ActiveSelf());
}

TEST_F(PetTest, QuittingDuringAnUpgradeKeepsIt) {
    StartWith(2, 1300);
    Click("MainScreen/UpgradePet");
    Restart();
    // Read back from storage, so the level must have been written before the animation ended.
    EXPECT_EQ(Database::LoadData()->user.currentPetLevel, 3);
}

TEST_F(PetTest, AnUpgradeFlashesTheOldPetAndHoldsTheInterface) {
    StartWith(4, 3000);
    Click("MainScreen/UpgradePet");
    EXPECT_EQ(Save().user.money, 1700);
    EXPECT_EQ(Save().user.currentPetLevel, 5);
    Seconds(1.5);
    care->PlayActionAnim();
    EXPECT_FALSE(IsActing());
    // The save already says 5, but the old pet stays until the flash has covered it, and it
    // ignores taps.
    EXPECT_EQ(care->CurrentPetLevel(), 4);
    EXPECT_GT(Flash(), 0.9f);

    Seconds(0.7);
    EXPECT_EQ(care->CurrentPetLevel(), 5);
    EXPECT_FALSE(TakesInput());
    Seconds(0.4);
    EXPECT_TRUE(TakesInput());
    EXPECT_FALSE(care->upgradeBtn->ActiveSelf());

    // At the last level a further upgrade must take nothing, although 1,700 coins would cover the
    // price.
    care->UpgradePet();
    EXPECT_EQ(Save().user.money, 1700);
}

TEST_F(PetTest, ALevelBelowTheFirstGrowsWhenPaidFor) {
    StartWith(-4, 1300);
    care->UpgradePet();
    Seconds(kUpgradeSeconds);
    // The stored -4 counts as level 1, so one upgrade leads to 2 and not to -3.
    EXPECT_EQ(care->CurrentPetLevel(), 2);
}

TEST_F(PetTest, ClosingTheScreenDuringAnUpgradeFreesTheInterfaceAndKeepsTheLevel) {
    StartWith(1, 1300);
    Click("MainScreen/StartGame");
    // The screen is already on its way out when the upgrade starts, so closing cuts it short.
    // Without the assertion below, an upgrade that had finished in time would prove nothing.
    care->UpgradePet();
    Until(UiPanelType::PlayScreen);
    ASSERT_EQ(care->CurrentPetLevel(), 1) << "The upgrade was to be cut short";
    EXPECT_TRUE(TakesInput());

    GoHome();
    EXPECT_EQ(care->CurrentPetLevel(), 2);
    EXPECT_EQ(Flash(), 0);
    EXPECT_TRUE(care->upgradeBtn->ActiveSelf());
}

TEST_F(PetTest, AVideoRewardAfterTheScreenHasClosedStillRaisesTheLevel) {
    StoreServices(R"({"appOpen": "no_fill"})");
    StartWith(1, 0);
    // With no coins the upgrade depends on the video, so the level stays at 1 until PayReward
    // hands out the reward, by which time the screen is hidden.
    care->UpgradePet();
    MainScreen::Instance()->Hide();
    ASSERT_EQ(Save().user.currentPetLevel, 1);

    AdManager::Instance()->PayReward();
    EXPECT_EQ(Save().user.currentPetLevel, 2);
    EXPECT_TRUE(TakesInput());
}

}  // namespace
}  // namespace fenwold
