/*
 * Builds the three-step tutorial: two picture cards about merging and the line, then a hint for
 * dragging over the open game. Each step is a separate overlay in one blank window, and the panel
 * receives them in playing order. The cards share one frame, which returns the empty well that a
 * picture function then fills. The fruit pictures come from the game's configuration, so that has
 * to be loaded before the tutorial is built.
 */
#include "game/config/config_manager.h"
#include "scenes/box/box_channels.h"
#include "scenes/box/box_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/play_panels.h"

namespace fenwold {
namespace {

// Creates the image first and then gives it the configured sprite for `level`, so the tutorial
// shows the same fruit art as the configuration.
Ref<Image> FruitIcon(const kit::Area& area, int level, Vec2 at, float size) {
    const Ref<Image> icon = area.Icon("", at, size);
    icon->sprite = ConfigManager::Instance()->gameCfg.fruitConfigGroup.RequireFruit(level).icon;
    return icon;
}

/// A card over the dimmed screen. Answers the place for its picture.
kit::Area Lesson(const kit::Area& step, std::string_view heading, std::string_view words) {
    // The dimming goes on the whole step, while the card keeps to the safe area, so the shade
    // still reaches the screen's edges.
    kit::Dim(step.GetRect());
    const kit::Area card = kit::Card(kit::SafeArea(step.GetRect()), heading, {0, -30}, {880, 1040});
    card.Passage(words, {0, -205}, {760, 170});

    const kit::Area prompt = card.Row({0, -385}, 24);
    kit::Pulse(prompt.Icon("tutorial/hand", {}, {90, 108})->GetTransform(), 0.85f, 0.9f);
    prompt.Caption("Tap to go on", {}, kit::kAccent, 350);
    return card.Well({0, 150}, {760, 470});
}

// Draws two rows, each with a pair of equal fruits, an arrow and the fruit one level up. The pair
// stands 0.39 of its size to either side of x -190, so it overlaps a little: at size 140 the
// centres are about 109 apart. The result is 40 larger than its parents, 180 in the first row and
// 215 in the second.
void PictureMerging(const kit::Area& picture) {
    for (const int level : {1, 2}) {
        const float y = level == 1 ? 115.0f : -100.0f;
        const float size = level == 1 ? 140.0f : 175.0f;
        for (const float side : {-1.0f, 1.0f})
            FruitIcon(picture, level, {-190 + side * 0.39f * size, y}, size);
        kit::Drift(picture.Icon("tutorial/arrow", {45, y}, 120)->GetTransform(), 10, 1);
        picture.Rays({235, y}, 1.5f * size);
        kit::Pulse(FruitIcon(picture, level + 1, {235, y}, size + 40)->GetTransform(), 1.08f, 1);
    }
}

// Stacks the fruits from large to small, so the later, smaller ones lie over the earlier ones. The
// glow and the line come before the last two fruits, which therefore show in front of them. Fruit
// 3 reaches up to 95 + 67.5 = 162.5, past the line at 127, and those two sway to draw the eye.
void PictureFullBox(const kit::Area& picture) {
    FruitIcon(picture, 8, {-200, -90}, 330);
    FruitIcon(picture, 7, {40, -108}, 285);
    FruitIcon(picture, 6, {245, -125}, 240);
    FruitIcon(picture, 5, {-55, 62}, 200);
    FruitIcon(picture, 4, {160, 12}, 165);
    picture.Icon("box/warning_glow", {0, 62}, {700, 130});
    picture.Icon("box/warning_line", {0, 127}, {700, 16});
    kit::Sway(FruitIcon(picture, 3, {75, 95}, 135)->GetTransform(), 10, 0.6f);
    kit::Sway(FruitIcon(picture, 2, {10, 166}, 105)->GetTransform(), 10, 0.5f);
}

/// Nothing here stops the pointer: the press that ends the tutorial also takes hold of the claw.
void BuildDragStep(const kit::Area& step) {
    // The arrow, hand and note take their heights from box::CanvasY, so they stay matched to the
    // box behind them if its place on the canvas changes.
    step.Icon("tutorial/arrow_both", {0, box::CanvasY(8.8f)}, {620, 155});
    const Ref<Image> hand = step.Icon("tutorial/hand", {-176, box::CanvasY(7.5f)}, {200, 240});
    kit::Drift(hand->GetTransform(), 400, 2.4f);
    const kit::Area note = step.Plate(kit::kTile, {0, box::CanvasY(4.4f)}, {680, 230});
    note.Passage("Drag to aim,\nlet go to drop!", {0, 6}, {620, 170}, kit::kHeading);
}

}  // namespace

Ref<PopupTutorial> BuildPopupTutorial(Transform& layer) {
    auto [panel, window] = kit::Blank<PopupTutorial>(layer);
    const kit::Area merging = window.Overlay("Merging");
    PictureMerging(Lesson(merging, "Match and Grow", "Two fruits of a kind merge\ninto the next one up."));
    const kit::Area fullBox = window.Overlay("FullBox");
    PictureFullBox(Lesson(fullBox, "Mind the Line", "Four fruits over the line\nand the game is over."));
    const kit::Area drag = window.Overlay("Drag");
    BuildDragStep(drag);
    // The order here is the order of the lessons, and the drag step has to be last because its
    // press also begins play.
    panel->steps = {merging, fullBox, drag};

    const BoxChannels& channels = BoxChannels::Get();
    // The panel gets the channels themselves, not listeners, so that it can announce the start of
    // the tutorial and both ends of the drag step.
    panel->onStartTut = channels.startTut;
    panel->onStartDragTut = channels.startDragTut;
    panel->onEndDragTut = channels.endDragTut;
    return panel;
}

}  // namespace fenwold
