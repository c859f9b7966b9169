/*
 * Builds the popup that offers a booster, with blank places for its name, picture and description
 * that the panel holds by handle. Two buttons share one spot, one for plain use and one for
 * watching a video. The panel gets the channel for using a booster, and the popup closes itself
 * when the game ends.
 */
#include "scenes/box/box_channels.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/play_panels.h"

namespace fenwold {

Ref<PopupUseBooster> BuildPopupUseBooster(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupUseBooster>(layer, "Booster", {840, 960});
    dialog.CloseButton();
    // The dialog's own title doubles as the booster's name, so the panel can replace the word
    // "Booster" without a second label.
    panel->boosterName = kit::Named("boosterName", dialog.title);

    dialog.Rays({0, 150}, 480);
    panel->boosterIcon = dialog.Plate(kit::Square(kit::kAmber), {0, 150}, {260, 260}).Icon("", {0, 10}, 190);
    panel->boosterDescription = dialog.Paragraph("boosterDescription", {0, -130}, {700, 160});

    // Both buttons take the same place and size, so swapping one for the other leaves the layout
    // still. Showing the two together would stack them.
    constexpr Vec2 kButtonAt{0, -330};
    constexpr Vec2 kButtonSize{420, 150};
    panel->useButton = dialog.Button("Use", "Use", kButtonAt, kit::kGreen, kButtonSize)
                           .OnClick(panel, &PopupUseBooster::Use);
    const kit::ButtonArea useAds = dialog.Button("UseAds", "Use", kButtonAt, kit::kGreen, kButtonSize);
    useAds.VideoBadge();
    panel->useAdsButton = useAds.OnClick(panel, &PopupUseBooster::UseAds);

    const BoxChannels& channels = BoxChannels::Get();
    panel->useBoosterEventMap = channels.useBooster;
    channels.gameOver->Listen(panel->GetSceneObject(), {panel, &PopupUseBooster::Close});
    return panel;
}

}  // namespace fenwold
