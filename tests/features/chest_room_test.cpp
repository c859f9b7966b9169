/*
 * Plays the chest room popup in a running game to check what keys buy, what a new showing clears
 * away and how a collected key reaches the key bar. Enter puts three keys in the shared save and
 * opens the popup, so a test that needs another count sets it itself. Results are read from the
 * save and from the widgets, and Seconds lets the game run on where an animation has to finish.
 */
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "features/chest_room/chest_item.h"
#include "features/chest_room/key_status.h"
#include "features/chest_room/popup_chest_room.h"
#include "studio/events/event_global_manager.h"
#include "studio/ui/mv_button.h"
#include "support/game_test.h"

namespace fenwold {
namespace {

class ChestRoomTest : public GameTest {
protected:
    void SetUp() override { StartAtHome(); }

    static PopupChestRoom& Enter() {
        Save().user.SetKeyCount(3);
        PopupChestRoom::Show();
        return *PopupChestRoom::Instance();
    }

    // A chest counts once whether its prize is coins or a gift.
    static auto PrizesInView(const PopupChestRoom& room) {
        return std::ranges::count_if(room.chestItems, [](const Ref<ChestItem>& chest) {
            return chest->coin->ActiveSelf() || chest->giftIcon->GetSceneObject().ActiveSelf();
        });
    }
};

TEST_F(ChestRoomTest, StaysShutWithTwoKeys) {
    Save().user.SetKeyCount(2);
    EXPECT_FALSE(PopupChestRoom::Show());
    EXPECT_FALSE(IsShowing(UiPanelType::PopupChestRoom));
}

TEST_F(ChestRoomTest, AChestOpensOnceAndOnlyForAKey) {
    PopupChestRoom& room = Enter();
    for (const std::size_t index : {0, 1}) {
        room.chestItems[index]->Claim();
        // Read after the first claim, so the comparison holds whatever that claim paid and
        // isolates the second.
        const int money = Save().user.money;
        room.chestItems[index]->Claim();
        EXPECT_EQ(Save().user.money, money);
    }
    EXPECT_EQ(Save().user.KeyCount(), 1);

    room.chestItems[2]->Claim();
    const int money = Save().user.money;
    for (const Ref<ChestItem>& chest : room.chestItems) chest->Claim();
    EXPECT_EQ(Save().user.money, money);
    EXPECT_EQ(std::ranges::count_if(room.chestItems, &ChestItem::Claimed), 3);
}

TEST_F(ChestRoomTest, ANewDealShowsNothingOfTheLast) {
    // The room is left once with keys in hand, and once while the closed chests show their prizes.
    for (const std::size_t opened : {2, 3}) {
        PopupChestRoom& room = Enter();
        for (std::size_t index = 0; index < opened; ++index) room.chestItems[index]->Claim();
        // Two claims show two prizes. The third spends the last key, and the chests still closed
        // then show theirs too, which makes all nine.
        EXPECT_EQ(PrizesInView(room), opened == 3 ? 9 : 2);
        room.Close();

        Enter();
        // Anything still running from the earlier showing gets a second to spoil the new deal
        // before the checks.
        Seconds(1);
        EXPECT_EQ(PrizesInView(room), 0);
        EXPECT_FALSE(room.getKeyButton->IsActiveAndEnabled());
        for (const Ref<ChestItem>& chest : room.chestItems) {
            EXPECT_TRUE(chest->chestButton->IsActiveAndEnabled() && chest->chestButton->IsInteractable());
            EXPECT_EQ(chest->canvasGroup->alpha, 1);
        }
    }
}

TEST_F(ChestRoomTest, ACollectedKeyFliesFromItsPlaceIntoTheBar) {
    const Ref<KeyStatus> bar = Scene::FindAll<KeyStatus>().at(0);
    EXPECT_EQ(bar->canvasGroup->alpha, 0);

    // Each comes before the bar has faded after the last, and the fourth is one too many.
    const Vec3 place{1, -2, 0};
    // The last 3 is the surplus key: the count stays at three and the third slot, index 2, flies
    // again.
    for (const int held : {1, 2, 3, 3}) {
        EventGlobalManager::Instance()->OnCollectKey.Dispatch(place);
        EXPECT_EQ(Save().user.KeyCount(), held);
        const RectTransform& key = *bar->keys[static_cast<std::size_t>(held - 1)];
        // Checked before any time passes, since the key must start from the screen position of the
        // place.
        EXPECT_LT((key.Position().XY() - Camera::Main()->WorldToScreenPoint(place).XY()).Length(), 0.1);
        Seconds(1.5);
        EXPECT_EQ(key.anchoredPosition, Vec2{});
        EXPECT_EQ(bar->canvasGroup->alpha, 1);
        EXPECT_EQ(std::ranges::count_if(bar->keys, &SceneObject::ActiveSelf), held);
    }
    Seconds(1.5);
    EXPECT_EQ(bar->canvasGroup->alpha, 0);
}

}  // namespace
}  // namespace fenwold
