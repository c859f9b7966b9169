/*
 * Returns a recipe that builds a reward view under whatever parent it is given, with all sizes
 * derived from the icon's.
 */
#include "scenes/reward_template.h"

#include "scenes/kit/area.h"

namespace fenwold {

Template<RewardUI> RewardTemplate(float iconSize) {
    // `iconSize` is captured by value because the recipe runs after this call has returned.
    return [iconSize](Transform& parent) -> Ref<RewardUI> {
        const Vec2 size = Vec2{1.1f, 1.5f} * iconSize;
        const kit::Area item(parent.CreateRect("Reward").Place({}, size));
        RewardUI& view = item.Add<RewardUI>();
        // For a size of 124 the item is 136.4 by 186. The icon fills the top 124, and the label is
        // centred in the remaining 62, 31 above the bottom edge.
        view.icon = item.From(kit::kTop).Icon("", {0, -iconSize / 2}, iconSize);
        view.value =
            item.From(kit::kBottom).Label("value", {0, iconSize / 4}, kit::Plain(iconSize * 0.44f), size.x);
        return view;
    };
}

}  // namespace fenwold
