#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/text_style.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace fenwold {

/// A label in an interface rectangle. A line feed starts a new line, and `<link="id">words</link>` marks a
/// link, which is underlined. Unlike other graphics it lets the pointer through, until `raycastTarget` is
/// set.
class Text : public Graphic {
public:
    explicit Text(std::string_view text = "");

    /// `color` multiplies both its face and its outline.
    TextStyle style;
    float fontSize = 48;
    /// Where the text sits in the rectangle, from (0, 0) at the bottom left to (1, 1).
    Vec2 alignment{0.5f, 0.5f};
    /// Breaks lines at spaces to stay within the rectangle's width.
    bool wrap = false;
    /// With `wrap`, the lines are made as even as their number allows, so that no word is left alone on the
    /// last one.
    bool balance = false;
    /// Draws smaller than `fontSize` rather than spill out of the rectangle.
    bool shrinkToFit = false;
    /// The rectangle takes the text's width whenever the text is set, as a label in a row needs.
    bool fitWidth = false;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// What the player reads: the text without its tags.
    const std::string& PlainText() const { return _rich.plain; }

    /// The room that the text needs at `fontSize`; if it wraps, within `maxWidth` or else the rectangle's
    /// width.
    Vec2 PreferredSize(std::optional<float> maxWidth = {}) const;
    /// The id of the link under a point of the screen.
    std::optional<std::string> FindLinkAt(Vec2 point) const;

    void Draw(Painter& painter, const CanvasState& state) override;

protected:
    void OnEnable() override;

private:
    /// A stretch of one line that lies wholly inside one link or outside all.
    struct Run {
        std::string_view text;
        Vec2 baseline;
        float width;
        const RichText::Link* link;
    };
    struct Settings {
        Vec2 room;
        float fontSize;
        float outlineWidth;
        bool wrap;
        bool balance;
        bool shrinkToFit;

        bool operator==(const Settings&) const = default;
    };

    const TextLayout& Layout() const;
    /// Breaks the laid-out lines again at the narrowest width that keeps their number.
    void Balance(float lineWidth) const;
    template <class Visit>
    void ForEachRun(Visit visit) const;
    float Margin(float size) const { return style.outlineWidth * size; }
    void FitWidth();

    std::string _text;
    RichText _rich;
    mutable TextLayout _layout;
    mutable std::optional<Settings> _laidOutFor;
};

}  // namespace fenwold
