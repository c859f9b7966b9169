/*
 * Builds the play screens' shared controls around the box: the top bar, the strip of fruits in
 * merge order and the row of booster buttons. Heights that must match the box go through
 * `CanvasY`, while the outer edges follow the window. The strip and the row are made from the
 * game's configuration, so `ConfigManager` must be loaded first. The booster row also listens to
 * the box's channels for its lock and its highlight.
 */
#include "scenes/box/play_hud.h"

#include "engine/anim/animator.h"
#include "engine/ui/canvas_group.h"
#include "game/booster/booster_button.h"
#include "game/booster/booster_button_layout.h"
#include "game/config/config_manager.h"
#include "game/ui/fruit_progress.h"
#include "scenes/box/box_channels.h"
#include "scenes/box/box_layout.h"
#include "scenes/kit/kit.h"
#include "studio/constants.h"

namespace fenwold::box {
namespace {

// The middle of the strip, from which the booster zone's upper edge is derived too.
constexpr float kStripY = CanvasY(-1.08f);
constexpr float kStripHeight = 76;
constexpr float kBoosterSize = 146;
constexpr float kBoosterIconSize = 112;
constexpr float kBoosterPitch = 194;

/// Where the nth of `count` things goes, in a row about the middle.
float InRow(std::size_t n, std::size_t count, float pitch) {
    // Four things at a pitch of 194 land at -291, -97, 97 and 291. `count` must be at least 1,
    // because `count - 1` is unsigned; the callers ask only from inside a loop over the same
    // count.
    return (static_cast<float>(n) - static_cast<float>(count - 1) / 2) * pitch;
}

AnimationClip Hop() {
    return {0.7f,
            {{"", Channel::Scale, {{0, 1}, {0.15f, 1.2f, Ease::OutQuad}, {0.45f, 1.15f}, {0.7f, 1}}},
             {"", Channel::Angle, {{0.1f, 0}, {0.2f, 9}, {0.33f, -9}, {0.46f, 6}, {0.6f, 0}}}}};
}

Ref<BoosterButton> BuildBoosterButton(const kit::Area& row, const BoosterConfig& config, float x) {
    // The animator and the button share this slot, so the hop moves icon and badges together.
    const kit::Area slot = row.Group("Booster", {x, 0});
    BoosterButton& booster = slot.Add<BoosterButton>();
    booster.config = config;
    booster.animator = slot.Add<Animator>();
    booster.animator->DefineTrigger(AnimatorParam::Highlight, Hop());

    const std::string name = "Use." + std::string(ToString(config.type));
    const kit::ButtonArea button = slot.IconButton(name, config.icon.Name(), {}, kit::kAmber, kBoosterSize);
    button.OnClick(&booster, &BoosterButton::Use);
    booster.icon = button.icon;
    booster.icon->GetRectTransform().SetSize({kBoosterIconSize, kBoosterIconSize});
    booster.quantityText = button.Badge("quantityText." + std::string(ToString(config.type)));
    // The badge around the number, not the text alone, so that both can be shown or hidden as one.
    booster.quantity = booster.quantityText->GetTransform().Parent();
    booster.ads = button.VideoBadge()->GetSceneObject();
    return booster;
}

}  // namespace

kit::Area TopBar(const kit::Area& window) {
    RectTransform& bar = window.GetRect().CreateRect("TopBar");
    // Anchored from the middle of the window to its top: the lower edge keeps 10 above the rail,
    // while the upper edge follows the window's height. The width stays at the reference width.
    bar.anchorMin = kit::kCenter;
    bar.anchorMax = kit::kTop;
    bar.SetOffsetMin({-kit::kReferenceSize.x / 2, CanvasY(kRailY) + 10});
    bar.SetOffsetMax({kit::kReferenceSize.x / 2, 0});
    return kit::Area(bar);
}

kit::ButtonArea SettingsButton(const kit::Area& topBar) {
    return topBar.IconButton("ShowSetting", "icons/gear", {440, 0}, kit::kBlue);
}

Ref<FruitProgress> BuildMergeStrip(const kit::Area& window) {
    constexpr float kPitch = 84;
    const std::vector<FruitConfig>& fruits = ConfigManager::Instance()->gameCfg.fruitConfigGroup.fruitConfigs;
    // Ten fruits make a plate 864 wide, which leaves 12 at either end beyond the outermost pitch.
    const float width = kPitch * static_cast<float>(fruits.size()) + 24;
    const kit::Area strip = window.Plate(kit::kDarkPlate, {0, kStripY}, {width, kStripHeight});

    FruitProgress& progress = strip.Add<FruitProgress>();
    for (std::size_t i = 0; i < fruits.size(); ++i) {
        // Icons grow along the strip: of ten, the first is 54 in size and the last 77.4.
        const float size = Lerp(54, 80, static_cast<float>(i) / static_cast<float>(fruits.size()));
        const Ref<Image> icon = strip.Icon("", {InRow(i, fruits.size(), kPitch), 0}, size);
        FruitProgressStep& step = icon->GetSceneObject().Add<FruitProgressStep>();
        // Points into the configuration's own vector, which must not be resized while the strip
        // exists.
        step.cfg = &fruits[i];
        step.icon = icon;
        progress.steps.emplace_back(step);
    }
    return progress;
}

Ref<BoosterButtonLayout> BuildBoosterRow(const kit::Area& window) {
    // Stretched over the window, then cut off at the strip's lower edge, so the zone reaches from
    // there to the bottom of the window.
    RectTransform& belowStrip = window.GetRect().CreateRect("BelowStrip").Stretch();
    belowStrip.anchorMax = kit::kRight;
    belowStrip.SetOffsetMax({0, kStripY - kStripHeight / 2});
    const kit::Area zone = kit::SafeArea(belowStrip);
    // The more room there is, the larger the buttons; they keep nearer to the box than to the shore.
    const kit::Area row = zone.From({0.5f, 0.65f}).Elastic({0, -34}, 205, 0.8f, 1.2f).Group("Boosters");

    BoosterButtonLayout& layout = row.Add<BoosterButtonLayout>();
    const auto& boosters = ConfigManager::Instance()->gameCfg.boosterConfigGroup.boosterConfigs;
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        layout.buttons.push_back(
            BuildBoosterButton(row, boosters[i], InRow(i, boosters.size(), kBoosterPitch)));
    }

    // The listeners sit above the row, which is switched off while a booster is in use.
    const BoxChannels& channels = BoxChannels::Get();
    // The lambdas capture references to components, not to locals, so they stay valid after this
    // function returns.
    CanvasGroup& lock = row.Add<CanvasGroup>();
    channels.gameStart->Listen(belowStrip, {&lock, [&lock] { lock.interactable = true; }});
    channels.gameOver->Listen(belowStrip, {&lock, [&lock] { lock.interactable = false; }});
    // The lock is read when the warning starts: one that starts after the game is over gives no
    // highlight.
    channels.startWarning->Listen(belowStrip,
                                  {&layout, [&layout, &lock] { layout.SetHighlight(lock.interactable); }});
    channels.stopWarning->Listen(belowStrip, {&layout, [&layout] { layout.SetHighlight(false); }});
    // Ends the highlight without asking the lock, so it does not matter which `gameOver` listener
    // runs first.
    channels.gameOver->Listen(belowStrip, {&layout, [&layout] { layout.SetHighlight(false); }});
    return layout;
}

}  // namespace fenwold::box
