/*
 * Compares the text, the axes and the rectangle's size with those of the last fit on each update,
 * and fits again only when one of them differs.
 */
#include "studio/widgets/text_sizer.h"

#include "engine/ui/text.h"

namespace fenwold {

void TextSizer::Update() {
    if (!Text) return;
    const RectTransform& rect = GetRectTransform();
    if (_lastText == Text->GetText() && _lastAxes == ControlAxes && _lastSize == rect.Size()) return;

    Resize();
    // The size is remembered after the fit, so the component's own change does not set off
    // another.
    _lastText = Text->GetText();
    _lastAxes = ControlAxes;
    _lastSize = rect.Size();
}

void TextSizer::Resize() {
    const bool setsWidth = ControlAxes == Mode::Horizontal || ControlAxes == Mode::Both;
    const bool setsHeight = ControlAxes == Mode::Vertical || ControlAxes == Mode::Both;

    const Vec2 preferred = Text->PreferredSize(setsWidth ? std::optional(MaxSize.x) : std::nullopt);
    // MinSize is applied last and wins over a smaller MaxSize. A preferred width of 1200 becomes
    // 1000, then Padding is added.
    const Vec2 size = Vec2{std::max(MinSize.x, std::min(preferred.x, MaxSize.x)),
                           std::max(MinSize.y, std::min(preferred.y, MaxSize.y))} +
                      Padding;

    const auto fit = [&](RectTransform& rect) {
        rect.SetSize({setsWidth ? size.x : rect.Size().x, setsHeight ? size.y : rect.Size().y});
    };
    fit(GetRectTransform());
    if (ResizeTextObject) fit(Text->GetRectTransform());
}

}  // namespace fenwold
