/*
 * Deals a gift and coin prizes to the chests, then charges a key for each one opened. Every chest
 * gets a callback that spends a key, pays any coins and calls UpdateKey. UpdateKey compares the
 * saved key count with the visibility of keyContainer, so the popup reacts just once when the keys
 * run out or come back.
 */
#include "features/chest_room/popup_chest_room.h"

#include "engine/core/random.h"
#include "features/chest_room/chest_item.h"
#include "features/prize_pool.h"
#include "game/config/config_manager.h"
#include "game/game_manager.h"
#include "studio/ui/mv_button.h"

namespace fenwold {

bool PopupChestRoom::Show() {
    if (GameManager::Instance()->Data().user.KeyCount() < UserData::kMaxKeyCount) return false;
    Panel::Show();
    return true;
}

void PopupChestRoom::Init() {
    // Chosen before the loop, so that the other chests alone draw from the prize pool.
    const int giftIndex = Random::Range(0, static_cast<int>(chestItems.size()));
    PrizePool prizes(Cfg()->gameCfg.extraFeatureConfig.chestRoomCoinRewardValues);
    for (int index = 0; index < kChestCount; ++index) {
        ChestItem& chest = *chestItems.at(static_cast<std::size_t>(index));
        if (index == giftIndex) {
            const auto openGift = [this] {
                SpendKey();
                UpdateKey();
            };
            chest.InitGift({this, openGift});
        } else {
            // Drawn at dealing time and captured by value, so the chest pays the amount that it
            // was given to show.
            const int coins = prizes.Draw();
            const auto openCoins = [this, coins] {
                SpendKey();
                Gm()->AddMoney(coins, "Chest Room");
                // Last, because UpdateKey must see the count after the key is spent; otherwise the
                // final key would not be noticed.
                UpdateKey();
            };
            chest.InitCoin(coins, {this, openCoins});
        }
    }
    UpdateKey();
}

void PopupChestRoom::SpendKey() {
    UserData& user = Gm()->Data().user;
    user.SetKeyCount(user.KeyCount() - 1);
}

void PopupChestRoom::GetKey() {
    Gm()->Data().user.SetKeyCount(UserData::kMaxKeyCount);
    UpdateKey();
}

void PopupChestRoom::UpdateKey() {
    const int keyCount = Gm()->Data().user.KeyCount();
    const bool hadKeys = keyContainer->ActiveInHierarchy();
    if (keyCount > 0) {
        if (!hadKeys) OnKeysReturned();
        // With 2 keys, the icons at 0 and 1 are shown and the rest hidden.
        for (int index = 0; const Ref<SceneObject>& key : keys) key->SetActive(index++ < keyCount);
    } else if (hadKeys) {
        OnKeysRunOut();
    }
}

void PopupChestRoom::OnKeysReturned() {
    keyContainer->SetActive(true);
    for (const Ref<ChestItem>& chest : chestItems) {
        if (!chest->Claimed()) chest->HideReward();
    }
    getKeyButton->Hide(/*instant=*/true);
}

void PopupChestRoom::OnKeysRunOut() {
    keyContainer->SetActive(false);
    // Once all the chests are claimed, another set of keys would open nothing, so none is offered.
    if (!std::ranges::all_of(chestItems, &ChestItem::Claimed)) getKeyButton->Show(/*instant=*/false);
    for (const Ref<ChestItem>& chest : chestItems) {
        if (!chest->Claimed()) chest->PeekReward();
    }
}

}  // namespace fenwold
