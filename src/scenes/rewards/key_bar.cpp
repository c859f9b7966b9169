/*
 * Builds the key bar: a plate at the top of the window with a `KeyStatus`, which receives the
 * canvas group and the row of keys to work with.
 */
#include "scenes/rewards/key_bar.h"

#include "engine/ui/canvas_group.h"
#include "features/chest_room/key_status.h"
#include "game/data/game_data.h"

namespace fenwold {

std::vector<Ref<RectTransform>> AddKeySlots(const kit::Area& bar) {
    const float height = bar.GetRect().Size().y;
    const float keySize = height * 0.76f;
    std::vector<Ref<RectTransform>> keys;
    for (int index = 0; index < UserData::kMaxKeyCount; ++index) {
        // Offsets scale with the bar's height. At a height of 110, indexes 0, 1 and 2 land at x
        // -110, 0 and 110, so the row is centred for three keys.
        const kit::Area slot = bar.Group("KeySlot", Vec2{static_cast<float>(index - 1), 0.05f} * height);
        slot.Icon("rewards/key", {}, keySize)->color = kit::kInk.WithAlpha(0.15f);
        keys.push_back(slot.Icon("rewards/key", {}, keySize)->GetRectTransform());
    }
    return keys;
}

void BuildKeyBar(const kit::Area& window) {
    // Between the home screen's coins and its settings button.
    const kit::Area bar = window.From(kit::kTop).Plate(kit::kPlate, {98, -100}, {400, 110});
    auto& status = bar.Add<KeyStatus>();
    status.canvasGroup = bar.Add<CanvasGroup>();
    status.keys = AddKeySlots(bar);
}

}  // namespace fenwold
