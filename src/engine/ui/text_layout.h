#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace fenwold {

/// A text without its `<link="id">...</link>` tags, and where those stood. Anything else in angle brackets
/// is ordinary text.
struct RichText {
    struct Link {
        std::string id;
        std::size_t begin;
        std::size_t end;
    };

    std::string plain;
    std::vector<Link> links;

    void Parse(std::string_view source);
};

/// A text broken into lines at one size.
struct TextLayout {
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    std::vector<Line> lines;
    float fontSize = 0;
    /// Of the longest line.
    float width = 0;

    /// Breaks at every line feed, and at a space where a line would pass `maxWidth`. A word stays whole.
    void Break(std::string_view text, float size, float maxWidth);
    /// Keeps the breaks.
    void Scale(float factor);
    float Height() const;
    /// From the top of the first line's capitals to the last baseline: what the eye takes for the text's box.
    float InkHeight() const;
};

}  // namespace fenwold
