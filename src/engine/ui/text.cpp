/*
 * Lays out, measures and draws a label whose text may hold links. Layout breaks the parsed text
 * into lines and keeps the result until the settings it was made for change; PreferredSize borrows
 * the same storage and so discards that result. Drawing and link lookup both go through
 * ForEachRun, which cuts the lines at link borders, so both work from the same positions.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/render/font.h"
#include "engine/render/painter.h"

namespace fenwold {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// Wrapped text that is too tall is broken again this much smaller, until it fits or is too small to read.
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestWrappedSize = 8;
// A rectangle made from the preferred size must hold its text in spite of rounding.
constexpr float kWidthTolerance = 0.01f;
// Balancing narrows the lines by halving steps; this many come within a pixel on any screen.
constexpr int kBalanceSteps = 12;
// Shares of the font size.
constexpr float kUnderlineDrop = 0.16f;
constexpr float kUnderlineThickness = 0.06f;

}  // namespace

Text::Text(std::string_view text) : _text(text) {
    raycastTarget = false;
    _rich.Parse(_text);
}

void Text::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    _rich.Parse(_text);
    // The cached settings do not include the text, so a new text has to drop the layout
    // explicitly.
    _laidOutFor.reset();
    FitWidth();
}

void Text::OnEnable() {
    FitWidth();
}

void Text::FitWidth() {
    if (!fitWidth) return;
    RectTransform& rect = GetRectTransform();
    rect.SetSize({PreferredSize(kUnbounded).x, rect.Size().y});
}

Vec2 Text::PreferredSize(std::optional<float> maxWidth) const {
    const float margins = 2 * Margin(fontSize);
    _laidOutFor.reset();
    _layout.Break(_rich.plain, fontSize,
                  wrap ? maxWidth.value_or(GetRectTransform().Size().x) - margins : kUnbounded);
    return {_layout.width + margins, _layout.Height()};
}

const TextLayout& Text::Layout() const {
    const Vec2 room = GetRectTransform().Size();
    const Settings settings{room, fontSize, style.outlineWidth, wrap, balance, shrinkToFit};
    // Stores the new settings and compares the old ones in one step; after a reset the old value
    // is empty and equals nothing.
    if (std::exchange(_laidOutFor, settings) == settings) return _layout;

    float lineWidth = kUnbounded;
    // From 48 this tries 45.12, then about 42.41, breaking afresh each time because smaller words
    // may need fewer lines.
    for (float size = fontSize;; size *= kShrinkStep) {
        if (wrap) lineWidth = room.x - 2 * Margin(size) + kWidthTolerance;
        _layout.Break(_rich.plain, size, lineWidth);
        const bool isTooTall = _layout.lines.size() > 1 && _layout.Height() > room.y;
        if (!shrinkToFit || !isTooTall || size < kSmallestWrappedSize) break;
    }
    if (wrap && balance) Balance(lineWidth);
    const float width = _layout.width + 2 * Margin(_layout.fontSize);
    // Handles what breaking cannot, such as one long word: a width of 250 in a room of 200 scales
    // by 0.8. The margins shrink along, being a share of the font size.
    if (shrinkToFit && room.x > 0 && width > room.x + kWidthTolerance) _layout.Scale(room.x / width);
    return _layout;
}

void Text::Balance(float lineWidth) const {
    const std::size_t lineCount = _layout.lines.size();
    if (lineCount < 2) return;
    // The narrowest width that still takes no more lines.
    float fits = _layout.width;
    float tooNarrow = 0;
    // From a width of 400 this tries 200 and, if that takes more lines, 300. `fits` holds a width
    // that kept the line count throughout.
    for (int step = 0; step < kBalanceSteps; ++step) {
        const float tried = (fits + tooNarrow) / 2;
        _layout.Break(_rich.plain, _layout.fontSize, tried);
        (_layout.lines.size() > lineCount ? tooNarrow : fits) = tried;
    }
    // The last trial may have been too narrow, so the lines are broken once more. The limit
    // matters when an overlong word made the layout wider than the room.
    _layout.Break(_rich.plain, _layout.fontSize, std::min(fits, lineWidth));
}

template <class Visit>
void Text::ForEachRun(Visit visit) const {
    const TextLayout& layout = Layout();
    const std::string_view plain = _rich.plain;
    const Rect rect = GetRectTransform().LocalRect();
    const float size = layout.fontSize;
    const float margin = Margin(size);
    // Splits the height outside the ink evenly above and below, so that the capitals look centred
    // rather than the line boxes.
    const float leading = (layout.Height() - layout.InkHeight()) / 2;
    const float top = rect.Max().y - (rect.size.y - layout.Height()) * (1 - alignment.y);

    float y = top - leading - Font::CapHeight(size);
    auto link = _rich.links.begin();
    for (const TextLayout::Line& line : layout.lines) {
        float x = rect.min.x + margin + (rect.size.x - 2 * margin - line.width) * alignment.x;
        // With a link over 4 to 8 in a line of 12, the runs are 0 to 4, 4 to 8 and 8 to 12. A link
        // that crosses a line break gives a run on each line.
        for (std::size_t begin = line.begin; begin < line.end;) {
            while (link != _rich.links.end() && link->end <= begin) ++link;
            const bool hasLink = link != _rich.links.end();
            const bool isInLink = hasLink && link->begin <= begin;
            const std::size_t end =
                hasLink ? std::min(line.end, isInLink ? link->end : link->begin) : line.end;
            const std::string_view text = plain.substr(begin, end - begin);
            // Without links the run is the whole line, which is already measured.
            const float width = _rich.links.empty() ? line.width : Font::Width(text, size);
            visit(Run{text, {x, y}, width, isInLink ? &*link : nullptr});
            x += width;
            begin = end;
        }
        y -= Font::LineHeight(size);
    }
}

std::optional<std::string> Text::FindLinkAt(Vec2 point) const {
    const Vec2 local = GetTransform().InverseTransformPoint(point).XY();
    const float size = Layout().fontSize;
    const float height = Font::LineHeight(size);
    std::optional<std::string> id;
    ForEachRun([&](const Run& run) {
        const Rect box{run.baseline + Vec2{0, Font::Ascent(size) - height}, {run.width, height}};
        if (run.link && box.Contains(local)) id = run.link->id;
    });
    return id;
}

void Text::Draw(Painter& painter, const CanvasState& state) {
    const Color drawn = DrawnColor(state);
    const float size = Layout().fontSize;
    ForEachRun([&](const Run& run) {
        painter.DrawText(run.text, run.baseline, size, style, {state.toScreen, drawn});
        if (!run.link) return;
        const Rect underline{run.baseline - Vec2{0, size * kUnderlineDrop},
                             {run.width, size * kUnderlineThickness}};
        painter.DrawRect(underline, {state.toScreen, drawn * style.face});
    });
}

}  // namespace fenwold
