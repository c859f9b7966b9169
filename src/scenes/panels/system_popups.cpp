/*
 * Builds the settings, rating, notice and no-connection popups from the shared dialog kit. Each
 * builder opens a titled dialog, adds a close button and content, and returns the panel. Where the
 * panel has to read or change a part later, the builder stores a handle on it, and other buttons
 * are bound straight to the panel's methods.
 */
#include "scenes/panels/system_popups.h"

#include "scenes/kit/kit.h"

namespace fenwold {
namespace {

// Builds one settings row and returns its switch for the panel to keep. The chip is measured from
// the left edge and the switch from the right, so both hold their margins if the row's width
// changes. `name` goes into the object's name and `caption` is what the player reads, so the two
// may differ, as in "Vibrate" and "Vibration".
Ref<ToggleButton> AddSwitchRow(const kit::Area& dialog, const std::string& name, const std::string& icon,
                               const char* caption) {
    const kit::Area row = dialog.Well({}, {720, 160});
    const kit::Area chip = row.From(kit::kLeft).Group("Chip", {86, -3});
    chip.Icon("ui/disc", {}, 108)->color = kit::kBlue.face;
    chip.Icon(icon, {}, 72);
    row.Caption(caption, {-40, -2}, kit::kHeading, 310)->alignment.x = 0;
    return row.From(kit::kRight).Toggle("Toggle." + name, {-130, -3});
}

}  // namespace

Ref<PopupSetting> BuildPopupSetting(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupSetting>(layer, "Settings", {840, 900});
    dialog.CloseButton();
    // From here on the stack places the rows, which is why they pass an empty position. Three rows
    // of 160, the 166 home group and three gaps of 28 come to 730, inside the dialog's 900.
    dialog.StackContent(28);
    panel->soundToggleButton = AddSwitchRow(dialog, "Sound", "icons/sound", "Sound");
    panel->musicToggleButton = AddSwitchRow(dialog, "Music", "icons/music", "Music");
    panel->vibrateToggleButton = AddSwitchRow(dialog, "Vibrate", "icons/vibration", "Vibration");

    // The group takes the slot in the stack, so the button can keep an offset of its own. At 166
    // high against the button's 150, with the button 8 down, the spare 16 all lies above it.
    const kit::Area home = dialog.Group("Home", {}, {420, 166});
    home.Button("GoHome", "Home", {0, -8}, kit::kBlue, {420, 150})
        .WithIcon("icons/home")
        .OnClick(panel, &PopupSetting::GoHome);
    panel->home = home;
    return panel;
}

Ref<PopupRate> BuildPopupRate(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupRate>(layer, "Rate Us", {860, 860});
    dialog.CloseButton();

    const kit::Area well = dialog.Well({0, 180}, {740, 250});
    // Five stars in an arch: the square lowers both ends alike, and the sign of `side` tilts them
    // outwards. The middle one sits at y 16 with size 150; the outer ones sit at x ±276, y 16 - 4
    // * 11 = -28, with size 118 and an 18 degree tilt.
    for (int step = -2; step <= 2; ++step) {
        const float side = static_cast<float>(step);
        const auto star =
            well.Icon("icons/star", {side * 138, 16 - side * side * 11}, 150 - std::abs(side) * 16);
        star->GetTransform().localEulerAngles.z = side * -9;
    }
    dialog.Caption("Enjoying Fenwold?", {0, -25}, kit::kHeading);
    dialog.Caption("A kind word helps the fen grow.", {0, -105}, kit::kNote.Sized(42));
    dialog.Button("BadRate", "Not really", {-190, -275}, kit::kBlue, {360, 150})
        .OnClick(panel, &PopupRate::BadRate);
    dialog.Button("GoodRate", "Love it!", {190, -275}, kit::kGreen, {360, 150})
        .OnClick(panel, &PopupRate::GoodRate);
    return panel;
}

Ref<PopupNotification> BuildPopupNotification(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupNotification>(layer, "Notice", {840, 420});
    dialog.CloseButton();
    panel->txtMessage = dialog.Paragraph("txtMessage", {0, -25}, {700, 240}, kit::kBody.Sized(56));
    return panel;
}

Ref<PopupNoInternet> BuildPopupNoInternet(Transform& layer) {
    auto [panel, dialog] = kit::Dialog<PopupNoInternet>(layer, "No Internet", {840, 680});
    dialog.CloseButton();
    dialog.Well({0, 65}, {720, 300}).Icon("icons/no_internet", {}, 240);
    dialog.Passage("Check your connection\nand try again.", {0, -190}, {660, 150});
    return panel;
}

}  // namespace fenwold
