/*
 * Builds the canvas that announces fruit merges made in quick succession, and wires it to play.
 * `ComboController` sits on the canvas, hears `fruitMerged`, passes score on through `addScore`
 * and holds the camera it shakes. It makes its small labels from a template, while the finish
 * banner is built once. Both kinds of lettering come from `PoppingWords`, which lays two text
 * layers under one "Words" group and animates that group by name.
 */
#include "engine/anim/animator.h"
#include "game/combo/camera_controller.h"
#include "game/combo/combo_controller.h"
#include "game/combo/combo_finish_text.h"
#include "game/combo/combo_text.h"
#include "game/loading/loading_manager.h"
#include "scenes/box/box_channels.h"
#include "scenes/box/box_layout.h"
#include "scenes/box/box_parts.h"
#include "scenes/kit/kit.h"
#include "studio/constants.h"

namespace fenwold::box {
namespace {

constexpr TextStyle kGoldLetters = kit::kPrize.letters;
constexpr TextStyle kGreenLetters = kit::Outlined(0, kit::kGreen.edge, Color::Hex(0xB9F56B)).letters;
constexpr TextStyle kPinkLetters = kit::Outlined(0, kit::kRed.edge, Color::Hex(0xFF9DB5)).letters;
/// A white rim around the front layer's own outline.
constexpr TextStyle kRim{kit::kWhite, kit::kWhite, 0.17f};

/// Two layers of lettering that pop up, rise by `rise` and shrink away, all within `seconds`.
template <class T>
T& PoppingWords(const kit::Area& area, float fontSize, float rise, float seconds) {
    // The component and its animator sit on the outer object and the lettering on the "Words"
    // child, so the clip can switch the words off without switching off the animator that plays
    // it.
    T& owner = area.Add<T>();
    const kit::Area words = area.Group("Words");
    owner.bgText = words.Label("bgText", {}, {fontSize, kRim}, kit::kReferenceSize.x);
    owner.text = words.Label("text", {}, {fontSize, kGoldLetters}, kit::kReferenceSize.x);
    owner.bgText->shrinkToFit = owner.text->shrinkToFit = false;
    // Hidden until the clip's first Active key shows the words at time 0; its last key hides them
    // again.
    words.GetRect().SetActive(false);

    owner.animator = area.Add<Animator>();
    // With `seconds` at 0.85 the words reach full size at 0.25, hold it until 0.65 and are gone at
    // 0.85. `seconds` must stay above 0.45, or the scale keys would no longer be in order of time.
    const AnimationClip appear(
        seconds, {{"Words", Channel::Active, {{0, 1}, {seconds, 0}}},
                  {"Words",
                   Channel::Scale,
                   {{0, 0.2f}, {0.25f, 1, Ease::OutBack}, {seconds - 0.2f, 1}, {seconds, 0, Ease::InBack}}},
                  {"Words", Channel::Angle, {{0, -14}, {0.3f, 0, Ease::OutBack}}},
                  {"Words", Channel::Y, {{0, 0}, {seconds, rise, Ease::OutQuad}}}});
    owner.animator->DefineTrigger(AnimatorParam::Appear, appear);
    return owner;
}

Ref<ComboText> BuildComboText(Transform& layer) {
    ComboText& label = PoppingWords<ComboText>(kit::Area(layer.CreateRect("ComboText")), 84, 110, 0.85f);
    // The entry for 2 repeats the size and letters the label is built with.
    label.comboSettingMap = {{2, {84, kGoldLetters}}, {4, {104, kGreenLetters}}, {6, {124, kPinkLetters}}};
    // The end of the clip calls `Despawn`, so the clip's length sets how long a label stays.
    label.animator->onClipEnded.Add({&label, &ComboText::Despawn});
    return label;
}

Ref<ComboFinishText> BuildFinishBanner(const kit::Area& canvas) {
    ComboFinishText& banner =
        PoppingWords<ComboFinishText>(canvas.Group("Finish", {0, CanvasY(7.6f)}), 140, 70, 1.3f);
    banner.comboFinishSettingMap = {{3, {"Sweet!", kGoldLetters, TypeSound::ComboFinish1}},
                                    {5, {"Juicy!", kGreenLetters, TypeSound::ComboFinish2}},
                                    {7, {"Fen-tastic!", kPinkLetters, TypeSound::ComboFinish3}}};
    return banner;
}

}  // namespace

void BuildCombos(Transform& root, CameraController& camera) {
    const kit::Area canvas = kit::SceneCanvas(root, "Combos");
    ComboController& combos = canvas.Add<ComboController>();
    combos.comboCooldown = 0.9f;
    // Handed over as a function, not called here, so that labels can be made during play.
    combos.comboTextTemplate = BuildComboText;
    combos.comboFinishText = BuildFinishBanner(canvas);
    combos.cameraController = camera;
    combos.comboShakeIntensityMap = {{2, 0.04f}, {3, 0.08f}, {5, 0.14f}, {7, 0.22f}};

    const BoxChannels& channels = BoxChannels::Get();
    combos.onAddScore = channels.addScore;
    channels.fruitMerged->Listen(canvas.GetRect(), {&combos, &ComboController::OnFruitMerged});
    // `combos` is a reference, so the capture binds to the component itself and outlives this
    // function.
    LoadingManager::Instance()->OnLeaveScene.AddListener({&combos, [&combos] { combos.SetActive(false); }});
}

}  // namespace fenwold::box
