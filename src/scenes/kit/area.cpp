#include "scenes/kit/area.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/raw_image.h"
#include "studio/components/auto_rotate.h"
#include "studio/widgets/money_tween.h"

namespace fenwold::kit {
namespace {

constexpr float kLineHeight = 1.5f;
constexpr float kTextMargin = 50;
constexpr float kWidestLabel = 980;
constexpr Vec2 kCornerMarkAt{-14, -12};

template <class Layout>
Layout& AddFittedLayout(const Area& area) {
    auto& layout = area.Add<Layout>();
    layout.fitWidth = true;
    layout.fitHeight = true;
    return layout;
}

}  // namespace

Image& AddImage(RectTransform& rect, Sprite sprite) {
    auto& image = rect.Add<Image>(sprite);
    image.raycastTarget = false;
    return image;
}

Area Area::Group(std::string name, Vec2 at, Vec2 size) const {
    return Area(_rect->CreateRect(std::move(name)).Place(at, size, _origin));
}

Area Area::Overlay(std::string name, Vec2 margin) const {
    return Area(_rect->CreateRect(std::move(name)).Stretch(margin));
}

Area Area::Plate(const Skin& skin, Vec2 at, Vec2 size, Color tint) const {
    const Area plate = Group("Plate", at, size);
    Image& image = AddImage(plate.GetRect());
    skin.ApplyTo(image);
    image.color = tint;
    return plate;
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
    constexpr Vec2 kFrame{22, 22};
    auto& picture = Plate(kTile, at, size).Group("Picture", {0, 4}, size - kFrame * 2).Add<RawImage>();
    picture.raycastTarget = false;
    return picture;
}

Ref<Image> Area::Rays(Vec2 at, float size, Color tint) const {
    const Ref<Image> rays = Icon("fx/rays", at, size);
    rays->color = tint;
    rays->GetSceneObject().Add<AutoRotate>().speed = -20;
    return rays;
}

Ref<Text> Area::Label(std::string name, Vec2 at, const LabelStyle& style, float width) const {
    if (width == 0) {
        const float room = _rect->Size().x;
        width = room > 0 ? std::max(room - 2 * kTextMargin, room * 0.8f) : kWidestLabel;
    }
    auto& label = Group(std::move(name), at, {width, style.size * kLineHeight}).Add<Text>();
    label.style = style.letters;
    label.fontSize = style.size;
    label.shrinkToFit = true;
    return label;
}

Ref<Text> Area::Caption(std::string_view text, Vec2 at, const LabelStyle& style, float width) const {
    const Ref<Text> label = Label("", at, style, width);
    label->SetText(text);
    return label;
}

Ref<Text> Area::Paragraph(std::string name, Vec2 at, Vec2 size, const LabelStyle& style) const {
    const Ref<Text> label = Label(std::move(name), at, style);
    label->GetRectTransform().SetSize(size);
    label->wrap = true;
    return label;
}

Ref<Text> Area::Amount(std::string name, const std::string& art, Vec2 at, const LabelStyle& style) const {
    const Area row = Row(at, style.size * 0.25f);
    row.Icon(art, {}, style.size * 1.25f);
    const Ref<Text> label = row.Label(std::move(name), {}, style);
    label->shrinkToFit = false;
    label->fitWidth = true;
    return label;
}

Ref<Text> Area::CoinAmount(std::string name, Vec2 at, const LabelStyle& style) const {
    return Amount(std::move(name), "icons/coin", at, style);
}

Ref<Text> Area::Counter(std::string name, const std::string& art, Vec2 at, float width) const {
    const Area plate = Plate(kPlate, at, {width, 110});
    plate.From(kLeft).Icon(art, {56, 6}, 76);
    return plate.Label(std::move(name), {36, 6}, kBody.Sized(52), width - 132);
}

Ref<Text> Area::CoinCounter(Vec2 at) const {
    const Ref<Text> label = Counter("moneyText", "icons/coin", at);
    label->GetSceneObject().Add<MoneyTween>().moneyText = label;
    return label;
}

Ref<Text> Area::Badge(std::string name, std::string_view text) const {
    const Area badge = From(kTopRight).Plate(kBadge, kCornerMarkAt, {68, 68});
    const Ref<Text> label = badge.Label(std::move(name), {0, 2}, Plain(42, kWhite), 50);
    label->SetText(text);
    return label;
}

Ref<Image> Area::VideoBadge() const {
    return From(kTopRight).Icon("icons/video", kCornerMarkAt, 70);
}

Ref<Slider> Area::ProgressBar(Vec2 at, Vec2 size, const Theme& theme) const {
    const Area track = Plate(kTrack, at, size);
    const float rim = size.y / 12;
    Image& fill = AddImage(track.Overlay("Groove", {rim, rim}).Overlay("Fill").GetRect());
    BarFill(theme).ApplyTo(fill);

    auto& bar = track.Add<Slider>();
    bar.fill = fill;
    return bar;
}

Ref<Image> Area::Ring(Vec2 at, float size, const Theme& theme) const {
    Icon("ui/ring", at, size)->color = kSand;
    const Ref<Image> ring = Icon("ui/ring", at, size);
    ring->color = theme.face;
    ring->type = ImageType::Filled;
    ring->fillMethod = Fill::Method::Radial;
    return ring;
}

}  // namespace fenwold::kit
