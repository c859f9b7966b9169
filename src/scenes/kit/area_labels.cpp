/*
 * Builds the texts of an Area, all of them through Label, which makes the child and sets its
 * letters, size and shrinking. Caption and Paragraph add fixed wording or wrapping, and the rest
 * combine a text with a plate, a ribbon or an icon. The returned reference is to the text itself,
 * even where it sits inside a plate or a row.
 */
#include "engine/ui/layout_group.h"
#include "scenes/kit/area.h"
#include "studio/widgets/money_tween.h"

namespace fenwold::kit {
namespace {

constexpr float kLineHeight = 1.5f;
constexpr float kTextMargin = 50;
constexpr float kWidestLabel = 980;
// Measured from the top right corner to the mark's centre. A badge of 68 therefore sticks out 20
// to the right and 22 above.
constexpr Vec2 kCornerMarkAt{-14, -12};

}  // namespace

Ref<Text> Named(std::string name, Ref<Text> caption) {
    caption->GetSceneObject().name = std::move(name);
    return caption;
}

Ref<Text> Area::Label(std::string name, Vec2 at, const LabelStyle& style, float width) const {
    if (width == 0) {
        const float room = _rect->Size().x;
        // Narrow areas give up a fifth of their width instead of the full margins: 600 leaves 500,
        // but 300 leaves 240 where the margins would leave 200. An area with no width yet, such as
        // a new row, gets the widest label.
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
    // Replaces the one-line box that Label worked out, in both directions.
    label->GetRectTransform().SetSize(size);
    label->wrap = true;
    label->balance = true;
    return label;
}

void Area::Passage(std::string_view text, Vec2 at, Vec2 size, const LabelStyle& style) const {
    Paragraph("", at, size, style)->SetText(text);
}

Ref<Text> Area::Ribbon(std::string_view title, Vec2 at, float width) const {
    const Area ribbon = Plate(kRibbon, at, {width, 170});
    // Keeps the ribbon where it is placed, even when it is built in a row or column that arranges
    // its children.
    ribbon.Add<IgnoreLayout>();
    return ribbon.Caption(title, {0, 17}, Outlined(74, kRed.edge), width - 190);
}

Ref<Text> Area::Amount(std::string name, const std::string& art, Vec2 at, const LabelStyle& style) const {
    const Area row = Row(at, style.size * 0.25f);
    row.Icon(art, {}, style.size * 1.25f);
    const Ref<Text> label = row.Label(std::move(name), {}, style);
    // A new row has no width, so Label has made a box 980 wide. Fitting the box to the number
    // instead lets the row close up around icon and text; shrinking would work against that.
    label->shrinkToFit = false;
    label->fitWidth = true;
    return label;
}

Ref<Text> Area::CoinAmount(std::string name, Vec2 at, const LabelStyle& style) const {
    return Amount(std::move(name), "icons/coin", at, style);
}

Ref<Text> Area::Counter(std::string name, const std::string& art, Vec2 at, float width) const {
    const Area plate = Plate(kPlate, at, {width, 110});
    // On a plate 320 wide the icon spans 18 to 94 from the left end. The label, 188 wide and 36
    // right of the centre, spans 102 to 290, so the two never touch.
    plate.From(kLeft).Icon(art, {56, 6}, 76);
    return plate.Label(std::move(name), {36, 6}, kBody.Sized(52), width - 132);
}

Ref<Text> Area::CoinCounter(Vec2 at, float width) const {
    const Ref<Text> label = Counter("moneyText", "icons/coin", at, width);
    label->GetSceneObject().Add<MoneyTween>().moneyText = label;
    return label;
}

Ref<Text> Area::Badge(std::string name, std::string_view text) const {
    const Area badge = From(kTopRight).Plate(kBadge, kCornerMarkAt, {68, 68});
    // The text has 50 of the plate's 68, and a longer count shrinks to stay inside.
    const Ref<Text> label = badge.Label(std::move(name), {0, 2}, Plain(42, kWhite), 50);
    label->SetText(text);
    return label;
}

Ref<Image> Area::VideoBadge() const {
    return From(kTopRight).Icon("icons/video", kCornerMarkAt, 70);
}

}  // namespace fenwold::kit
