/*
 * Assembles the pet's corner: a shadow, one figure per growth stage, a tap area, two effects, a
 * progress bar and an upgrade button. The controller is added first, and each part is then stored
 * on it or bound to it. Every figure is a tree of bones whose names must match those in the
 * stage's animation tracks. Build order is also drawing order, so the bar comes after the pets to
 * stand in front of them.
 */
#include "scenes/pet/pet_care.h"

#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"
#include "features/pet/pet.h"
#include "features/pet/pet_care_controller.h"
#include "scenes/pet/pet_effects.h"
#include "scenes/pet/pet_stages.h"

namespace fenwold {
namespace {

constexpr float kPetScale = 1.08f;
constexpr Color kShadow = Color::Hex(0x14502A, 0.2f);
constexpr Vec2 kCanvas{pet::kCanvasSize, pet::kCanvasSize};

/// Lies exactly over its parent's canvas, and moves about `pivot`.
RectTransform& AddBone(RectTransform& parent, const char* name, Vec2 pivot) {
    RectTransform& bone = parent.CreateRect(name).Stretch();
    // The art counts y downwards from the top, while a pivot counts it upwards as a fraction. The
    // ground point {256, 470} on the 512 canvas becomes {0.5, 0.082}.
    bone.pivot = {pivot.x / kCanvas.x, 1 - pivot.y / kCanvas.y};
    return bone;
}

// Builds one stage as root, figure, tumble and then the pieces. The figure squashes towards the
// ground and the tumble bone inside it turns about the middle, so a somersault does not tilt the
// squash.
Pet& BuildPet(const kit::Area& pad, const pet::Stage& stage) {
    RectTransform& root = AddBone(pad.GetRect(), stage.folder, pet::kGround).Place({0, -14}, kCanvas);
    // The root's pivot is on the ground, so the enlargement grows the pet upwards and leaves its
    // feet where they are.
    root.SetScale(kPetScale);
    // Stages start hidden; otherwise all of them would show on top of one another.
    root.SetActive(false);

    RectTransform* parent = &AddBone(AddBone(root, pet::kFigure, pet::kGround), pet::kTumble, stage.middle);
    for (const pet::Piece& piece : stage.pieces) {
        RectTransform& bone = AddBone(*parent, piece.name, piece.pivot);
        kit::AddImage(bone, Sprite::Load(std::string("pet/") + stage.folder + "/" + piece.name));
        // From the body on, new pieces hang from it and follow its breathing and leaning. Tails,
        // legs and the cape are listed earlier, so they stay under the tumble bone and keep still
        // when the body leans.
        if (bone.name == pet::kBody) parent = &bone;
    }

    root.Add<FlashGroup>();
    Pet& look = root.Add<Pet>();
    look.skeletonView = root.Add<Animator>();
    look.idleAnim = stage.idle;
    look.actionAnim = stage.action;
    return look;
}

void BuildProgress(const kit::Area& pad, PetCareController& care) {
    const kit::Area gauge = pad.Group("Progress", {0, -160}, {480, 130});
    care.progressSlider = gauge.ProgressBar({36, 0}, {400, 76});
    care.progressText = gauge.Label("progressText", {36, 2}, kit::Outlined(48), 320);
    gauge.Icon("icons/star", {-186, 4}, 108);
}

void BuildUpgradeButton(const kit::Area& place, PetCareController& care) {
    const kit::ButtonArea button = place.Button("UpgradePet", "Upgrade", {}, kit::kAmber, {480, 164});
    button.OnClick(&care, &PetCareController::UpgradePet);
    button.label->fontSize = 50;
    // The caption moves up to leave the lower half of the button to the price.
    button.label->GetRectTransform().anchoredPosition.y = 40;
    care.upgradePriceText =
        button.CoinAmount("upgradePriceText", {0, -22}, kit::Outlined(46, kit::kAmber.edge));
    care.upgradeBtn = button;
    care.adsIcon = button.VideoBadge()->GetSceneObject();
}

}  // namespace

PetCareController& BuildPetCare(const kit::Area& pad, const kit::Area& buttonPlace) {
    auto& care = pad.Add<PetCareController>();
    kit::AddImage(pad.Group("Shadow", {0, -8}, {380, 84}).GetRect(), Sprite::Load("ui/disc")).color = kShadow;
    // The pets are stored in the order of Stages(), so an index into the list is a growth stage,
    // with 0 for the tadpole.
    for (const pet::Stage& stage : pet::Stages()) care.pets.emplace_back(BuildPet(pad, stage));
    pad.BareButton("PlayActionAnim", {0, 180}, {440, 460}).OnClick(&care, &PetCareController::PlayActionAnim);

    // Both effects share the centre of the tap area above, which puts them on the pet's middle and
    // not at its feet.
    const kit::Area heart = pad.Group("Heart", {0, 180});
    care.chargeFx = pet::AddChargeFx(heart);
    care.upgradeFx = pet::AddUpgradeFx(heart);

    BuildProgress(pad, care);
    BuildUpgradeButton(buttonPlace, care);
    return care;
}

}  // namespace fenwold
