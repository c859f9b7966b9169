/*
 * Builds the plain widgets of the test ads as scene objects. CreateCanvas makes a persistent root,
 * and the Add functions draw on it or nest inside one another, each returning the new component so
 * that the caller can adjust it or build further on it.
 */
#include "sdk/local/ads/system_ui.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fenwold::sdk::system_ui {
namespace {

constexpr float kArtRadius = 40;
constexpr Vec2 kButtonSize{560, 130};

}  // namespace

RectTransform& CreateCanvas(const std::string& name, Depth depth) {
    RectTransform& root = Scene::PersistentRoot().CreateRect(name);
    root.Add<CanvasScaler>();
    Canvas& canvas = root.Add<Canvas>();
    canvas.isSystem = true;
    // Banner is 0 and Fullscreen is 1, so a full-screen page sorts above the banner.
    canvas.sortingOrder = static_cast<int>(depth);
    return root;
}

// Draws on the given rect itself, where the other Add functions create a child.
Image& AddFill(RectTransform& rect, Color color) {
    Image& image = rect.Add<Image>();
    image.type = ImageType::Solid;
    image.color = color;
    return image;
}

Image& AddRoundedBox(RectTransform& parent, Vec2 position, Vec2 size, Color color, float radius) {
    const Sprite art = Sprite::Load("ui/rounded", {kArtRadius, kArtRadius, kArtRadius, kArtRadius});
    Image& image = parent.CreateRect().Place(position, size).Add<Image>(art);
    // The sprite's borders are 40 wide, so the scale brings the corners to the radius asked for:
    // 30 gives 0.75 and 70 gives 1.75.
    image.borderScale = radius / kArtRadius;
    image.color = color;
    return image;
}

Image& AddPicture(RectTransform& parent, const std::string& art, Vec2 position, float size) {
    return parent.CreateRect().Place(position, {size, size}).Add<Image>(Sprite::Load(art));
}

Text& AddLabel(RectTransform& parent, const std::string& text, Vec2 position, Vec2 size, float fontSize,
               Color color) {
    Text& label = parent.CreateRect().Place(position, size).Add<Text>(text);
    label.fontSize = fontSize;
    label.style.face = color;
    label.wrap = true;
    return label;
}

Button& AddButton(RectTransform& parent, const std::string& caption, Vec2 position) {
    Image& face = AddRoundedBox(parent, position, kButtonSize, kAccent, 40);
    // The label is a child of the face with the same size, so the caption moves with the button.
    AddLabel(face.GetRectTransform(), caption, {}, kButtonSize, 54);
    Button& button = face.GetSceneObject().Add<Button>();
    button.targetGraphic = face;
    return button;
}

}  // namespace fenwold::sdk::system_ui
