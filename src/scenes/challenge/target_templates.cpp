/*
 * Makes the three forms in which a challenge target is shown. Each template is a function that
 * builds a fresh object under the parent it is given, adds the component and hands it the parts it
 * works on. The slot and the popup card share one tile layout and differ in size and component,
 * while the flying icon has neither count nor done mark.
 */
#include "scenes/challenge/target_templates.h"

#include "features/challenge/challenge_target.h"
#include "features/challenge/challenge_target_collector.h"
#include "features/challenge/challenge_target_ui.h"
#include "scenes/kit/kit.h"

namespace fenwold {
namespace {

// The parts of a tile that its component must be given; the component itself is added to `area`.
struct TargetTile {
    kit::Area area;
    Ref<Image> icon;
    Ref<Text> count;
    Ref<Transform> done;
};

/// A fruit on a card, with its count on a badge that the done mark covers.
TargetTile BuildTile(Transform& parent, const char* countName, float size) {
    // Every measure is a share of `size`, so one layout serves both users: the icon is 0.86 of it,
    // about 114 in the slot of 132 and 172 in the card of 200, and the badge is 0.48, about 63 and
    // 96.
    const kit::Area tile = kit::Area(*parent.AsRect()).Plate(kit::kTile, {}, {size, size});
    const Ref<Image> icon = tile.Icon("", Vec2{-0.05f, 0.08f} * size, size * 0.86f);
    const kit::Area badge = tile.Plate(kit::kBadge, Vec2{0.29f, -0.27f} * size, Vec2{0.48f, 0.48f} * size);
    return {tile, icon,
            badge.Label(countName, {0, size * 0.01f}, kit::Plain(size * 0.31f, kit::kWhite), size * 0.37f),
            badge.Icon("icons/done", {}, size * 0.54f)->GetTransform()};
}

}  // namespace

Template<ChallengeTargetCollector> TargetSlotTemplate() {
    return [](Transform& parent) -> Ref<ChallengeTargetCollector> {
        const TargetTile tile = BuildTile(parent, "targetRemainLabel", 132);
        auto& slot = tile.area.Add<ChallengeTargetCollector>();
        slot.collectTrans = tile.icon->GetTransform();
        slot.targetIcon = tile.icon;
        slot.targetRemainLabel = tile.count;
        slot.done = tile.done;
        return slot;
    };
}

Template<ChallengeTarget> FlyingTargetTemplate() {
    return [](Transform& parent) -> Ref<ChallengeTarget> {
        const kit::Area flyer(parent.CreateRect("FlyingTarget"));
        const kit::Area visual = flyer.Group("Visual");
        // Or it would be lost among the fruits that it starts from.
        visual.Icon("fx/glow", {}, 260);
        visual.Rays({}, 210);

        auto& target = flyer.Add<ChallengeTarget>();
        target.visual = visual;
        target.icon = visual.Icon("", {}, 124);
        return target;
    };
}

Template<ChallengeTargetUI> TargetCardTemplate() {
    return [](Transform& parent) -> Ref<ChallengeTargetUI> {
        const TargetTile tile = BuildTile(parent, "require", 200);
        auto& card = tile.area.Add<ChallengeTargetUI>();
        card.icon = tile.icon;
        card.require = tile.count;
        card.done = tile.done;
        return card;
    };
}

}  // namespace fenwold
