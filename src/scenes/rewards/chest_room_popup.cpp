/*
 * Builds the chest room: a three-column grid of chests over a foot that shows the keys, a button
 * for more, or a closing line. Each chest holds its closed, opened, coin and gift looks together,
 * and its item gets a handle on every one to switch between them. The item claims its own chest,
 * while the popup keeps the chests in grid order and looks after the keys.
 */
#include "engine/ui/canvas_group.h"
#include "features/chest_room/chest_item.h"
#include "scenes/kit/kit.h"
#include "scenes/rewards/key_bar.h"
#include "scenes/rewards/reward_panels.h"

namespace fenwold {
namespace {

constexpr Vec2 kCellSize{270, 290};
constexpr float kChestSize = 220;

// Builds one cell and returns its item. The index goes into the names of the claim button and the
// coin label, so they differ from chest to chest.
Ref<ChestItem> AddChest(const kit::Area& grid, int index) {
    const std::string suffix = "." + std::to_string(index);
    const kit::Area cell = grid.Well({}, kCellSize);
    const kit::Area chest = cell.Overlay("Chest");
    auto& item = chest.Add<ChestItem>();
    item.canvasGroup = chest.Add<CanvasGroup>();

    const kit::Area opened = chest.Plate(kit::kAmberTile, {}, kCellSize);
    opened.Icon("rewards/chest_open", {0, 26}, kChestSize);
    item.opened = opened;

    const kit::ButtonArea closed =
        chest.BareButton("Claim" + suffix, {}, kCellSize).OnClick(&item, &ChestItem::Claim);
    // The button tints the chest picture itself, so the disabled colour below makes the chest
    // see-through and not some plate behind it.
    closed.button->targetGraphic = closed.Icon("rewards/chest_closed", {0, 12}, kChestSize);
    // Locked for a peek, the chest turns to glass.
    closed.button->disabledColor = kit::kWhite.WithAlpha(0.3f);
    item.chestButton = closed.button;

    const kit::Area coin = chest.Group("Coin");
    coin.Icon("rewards/coin_pile", {0, 62}, 140);
    item.coinValue = coin.Label("coinValue" + suffix, {0, -96}, kit::Plain(56), 230);
    item.coin = coin;
    item.giftIcon = chest.Icon("rewards/gift", {0, 62}, 140);
    // The caption hangs from the gift picture, so it appears and disappears with it. Its place, 62
    // - 158 = -96, is the height of the coin amount, so both kinds of prize line up.
    kit::Area(item.giftIcon->GetRectTransform()).Caption("Gift", {0, -158}, kit::Plain(56), 230);
    return item;
}

void AddKeys(PopupChestRoom& panel, const kit::Area& foot) {
    // With every chest open neither the keys nor their button is shown. This fills the foot then, and they
    // cover it.
    foot.Caption("Every chest is open", {0, 4}, kit::kNote.Sized(40), 340);
    // The outer edge of a star is at 222 + 28 = 250, inside the 260 that half the plate covers, so
    // nothing peeps out beside the keys or the button.
    for (const float side : {-1.0f, 1.0f}) foot.Icon("icons/star", {side * 222, 4}, 56);

    const kit::Area bar = foot.Plate(kit::kPlate, {}, {520, 150});
    for (const Ref<RectTransform>& key : AddKeySlots(bar)) panel.keys.push_back(key);
    panel.keyContainer = bar;

    panel.getKeyButton = foot.Button("GetKey", "Get 3 keys", {}, kit::kGreen, {520, 150})
                             .WithIcon("rewards/key")
                             .OnClick(&panel, &PopupChestRoom::GetKey)
                             .button;
    // The button lies exactly over the key plate, so it starts switched off to leave the keys in
    // view.
    panel.getKeyButton->SetActive(false);
}

}  // namespace

Ref<PopupChestRoom> BuildPopupChestRoom(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupChestRoom>(layer, "Chest Room", {960, 1380});
    dialog.CloseButton();
    dialog.Caption("One key opens one chest", {0, 540}, kit::kNote.Sized(44));
    // Three cells of 270 and two gaps of 20 make 850, which fits the dialog's 960.
    const kit::Area grid = dialog.Grid({0, 30}, 3, kCellSize, {20, 20});
    for (int index = 0; index < PopupChestRoom::kChestCount; ++index)
        panel->chestItems.push_back(AddChest(grid, index));
    AddKeys(*panel, dialog.From(kit::kBottom).Group("Foot", {0, 145}));
    return panel;
}

}  // namespace fenwold
