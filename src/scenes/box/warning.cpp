/*
 * Builds the warning at the top of the crate: a pulsing line, the `WarningLine` that watches the
 * pile, and the `FruitMoods` that follow it. `WarningLine` is given the start and stop channels,
 * and the moods listen to the same two. Everything hangs from the crate, so the line moves along
 * when the crate shakes.
 */
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/box/fruit_manager.h"
#include "game/box/fruit_moods.h"
#include "game/box/warning_line.h"
#include "scenes/box/box_channels.h"
#include "scenes/box/box_layout.h"
#include "scenes/box/box_parts.h"

namespace fenwold::box {
namespace {

Transform& BuildPulsingLine(Transform& parent) {
    Transform& line = parent.CreateChild("Line");
    line.SetLocalPosition({0, kLineY});
    SpriteRenderer& glow = AddArt(line, "box/warning_glow", {0, -0.8f}, kWarning);
    SpriteRenderer& dashes = AddArt(line, "box/warning_line", {}, kWarning);

    Animator& pulse = line.Add<Animator>();
    // Gives the clip below access to the two alpha values under these names; the tracks must use
    // the same ones.
    pulse.Expose("glow", glow.color.a);
    pulse.Expose("dashes", dashes.color.a);
    // The dashes never fade below 0.5, the alpha of the faint line drawn on the crate, while the
    // glow sinks to 0.2.
    pulse.idle = {0.9f,
                  {{"glow", Channel::Value, {{0, 0.2f}, {0.45f, 1}, {0.9f, 0.2f}}},
                   {"dashes", Channel::Value, {{0, 0.5f}, {0.45f, 1}, {0.9f, 0.5f}}}}};
    line.SetActive(false);
    return line;
}

}  // namespace

WarningLine& BuildWarningLine(Transform& crate, FruitManager& fruits) {
    const BoxChannels& channels = BoxChannels::Get();
    Transform& object = crate.CreateChild("Warning");
    WarningLine& warning = object.Add<WarningLine>();
    warning.fruitManager = fruits;
    warning.warningLine = BuildPulsingLine(object);
    // Further below the line than `loseOffset`, so that a rising pile brings the warning before
    // the loss.
    warning.warningOffset = -2;
    // Even the smallest fruit crosses the line when its centre is this close to it.
    warning.loseOffset = -0.3f;
    warning.onStartWarning = channels.startWarning;
    warning.onStopWarning = channels.stopWarning;

    FruitMoods& moods = object.Add<FruitMoods>();
    moods.warningLine = warning;
    channels.startWarning->Listen(object, {&moods, &FruitMoods::Refresh});
    channels.stopWarning->Listen(object, {&moods, &FruitMoods::Refresh});
    // The lost mood holds until the next `gameStart` clears it, whatever the warning does
    // meanwhile.
    channels.gameOver->Listen(object, {&moods, [&moods] { moods.SetLost(true); }});
    channels.gameStart->Listen(object, {&moods, [&moods] { moods.SetLost(false); }});

    // A booster or a continue lowers the pile with no landing to follow.
    channels.endUsingBooster->Listen(object, {&warning, &WarningLine::CheckWarning});
    channels.gameStart->Listen(object, {&warning, &WarningLine::CheckWarning});
    return warning;
}

}  // namespace fenwold::box
