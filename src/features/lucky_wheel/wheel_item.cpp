/*
 * Sets up one slice as coins or as the gift, and pays it out. Claim goes by the type, so one of
 * the two Init methods has to run first.
 */
#include "features/lucky_wheel/wheel_item.h"

#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "studio/utils/formats.h"

namespace fenwold {

void WheelItem::InitCoin(int val) {
    type = RewardType::Coin;
    _value = val;
    coin->SetActive(true);
    gift->SetActive(false);
    valueText->SetText(Utils::ToFormatString(val));
}

void WheelItem::InitGift() {
    type = kGiftRewardType;
    // The old value stays behind, but Claim ignores it for this type.
    coin->SetActive(false);
    gift->SetActive(true);
}

void WheelItem::Claim() {
    if (type == RewardType::Coin) Gm()->AddMoney(_value, "Lucky Wheel");
}

}  // namespace fenwold
