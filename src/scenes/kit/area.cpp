/*
 * Implements the containers and pictures of Area. Each method makes a child rectangle, through
 * Group or Overlay or another method built on them, then adds components to it and returns a
 * handle to the result where there is something to refer to. An Area is just a pointer and an
 * origin, so copying one is cheap and building through a const one still changes the scene.
 * Children stack in the order they are made, which the methods that layer several pictures depend
 * on.
 */
#include "scenes/kit/area.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/raw_image.h"
#include "scenes/kit/height_scaler.h"
#include "scenes/kit/motion.h"
#include "studio/components/auto_rotate.h"

namespace fenwold::kit {
namespace {

// The layout sizes the rectangle from its children, which is why Row, Column and Grid give Group
// no size.
template <class Layout>
Layout& AddFittedLayout(const Area& area) {
    auto& layout = area.Add<Layout>();
    layout.fitWidth = true;
    layout.fitHeight = true;
    return layout;
}

}  // namespace

// Images let the pointer through, so that decoration in front of a button does not swallow its
// taps. One that should stop the pointer must have `raycastTarget` turned back on.
Image& AddImage(RectTransform& rect, Sprite sprite) {
    auto& image = rect.Add<Image>(sprite);
    image.raycastTarget = false;
    return image;
}

// The origin applies to this child alone. The returned area counts from its own centre again, so a
// group placed with `From(kTop)` does not pass the top on to what is built in it.
Area Area::Group(std::string name, Vec2 at, Vec2 size) const {
    return Area(_rect->CreateRect(std::move(name)).Place(at, size, _origin));
}

// Fills the parent whatever the origin is. A negative margin makes it larger than the parent, as a
// small button's touch target needs.
Area Area::Overlay(std::string name, Vec2 margin) const {
    return Area(_rect->CreateRect(std::move(name)).Stretch(margin));
}

Area Area::Plate(const Skin& skin, Vec2 at, Vec2 size) const {
    const Area plate = Group("Plate", at, size);
    skin.ApplyTo(AddImage(plate.GetRect()));
    return plate;
}

Area Area::Throbbing(Vec2 at, Vec2 size) const {
    const Area group = Group("Throb", at, size);
    Pulse(group.GetRect(), 1.04f, 1.4f);
    return group;
}

Area Area::Elastic(Vec2 at, float naturalHeight, float leastScale, float mostScale) const {
    const Area group = Group("Elastic", at);
    group.GetRect().Add<HeightScaler>(naturalHeight, leastScale, mostScale);
    return group;
}

Area Area::Row(Vec2 at, float spacing) const {
    const Area row = Group("Row", at);
    AddFittedLayout<HorizontalLayoutGroup>(row).spacing = spacing;
    return row;
}

Area Area::Column(Vec2 at, float spacing) const {
    const Area column = Group("Column", at);
    AddFittedLayout<VerticalLayoutGroup>(column).spacing = spacing;
    return column;
}

Area Area::Grid(Vec2 at, int columns, Vec2 cellSize, Vec2 spacing) const {
    const Area grid = Group("Grid", at);
    auto& layout = AddFittedLayout<GridLayoutGroup>(grid);
    layout.columns = columns;
    layout.cellSize = cellSize;
    layout.spacing = spacing;
    return grid;
}

Ref<Image> Area::Icon(const std::string& art, Vec2 at, Vec2 size) const {
    Image& image = AddImage(Group("Icon", at, size).GetRect(), art.empty() ? Sprite() : Sprite::Load(art));
    image.preserveAspect = true;
    return image;
}

Ref<RawImage> Area::Picture(Vec2 at, Vec2 size) const {
    // The frame hides its square corners.
    constexpr Vec2 kUnderFrame{20, 20};
    // Built before the frame, so it lies behind it, and 20 smaller on each side: a 400 by 300
    // frame holds a 360 by 260 picture.
    auto& picture = Group("Picture", at, size - kUnderFrame * 2).Add<RawImage>();
    picture.raycastTarget = false;
    Plate(kFrame, at, size);
    return picture;
}

Ref<Image> Area::Rays(Vec2 at, float size, Color tint) const {
    const Ref<Image> rays = Icon("fx/rays", at, size);
    rays->color = tint;
    rays->GetSceneObject().Add<AutoRotate>().speed = -20;
    return rays;
}

void Area::Showpiece(const std::string& art, Vec2 at, float size) const {
    // Made first, to lie behind the picture, and half as large again: 300 for a picture of 200.
    Rays(at, size * 1.5f);
    Sway(Icon(art, at, size)->GetTransform(), 4, 2.5f);
}

Ref<Slider> Area::ProgressBar(Vec2 at, Vec2 size) const {
    const Area track = Plate(kTrack, at, size);
    // The groove is inset by a twelfth of the height, so a bar 60 high keeps a rim of 5 all round.
    // The slider is given the inner Fill, and the margin stays with Groove.
    const float rim = size.y / 12;
    Image& fill = AddImage(track.Overlay("Groove", {rim, rim}).Overlay("Fill").GetRect());
    kBarFill.ApplyTo(fill);

    auto& bar = track.Add<Slider>();
    bar.fill = fill;
    return bar;
}

Ref<Image> Area::Ring(Vec2 at, float size) const {
    Icon("ui/ring", at, size)->color = kSand;
    const Ref<Image> ring = Icon("ui/ring", at, size);
    ring->color = kGreen.face;
    ring->type = ImageType::Filled;
    ring->fillMethod = Fill::Method::Radial;
    return ring;
}

}  // namespace fenwold::kit
