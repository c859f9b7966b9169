/*
 * Turns marked-up text into plain text with link ranges, and breaks plain text into lines measured
 * at one font size. Ranges and lines are offsets into the plain text, so they hold only for the
 * string they were made from.
 */
#include "engine/ui/text_layout.h"

#include "engine/render/font.h"

namespace fenwold {
namespace {

constexpr std::string_view kLinkOpening = "<link=\"";
constexpr std::string_view kLinkIdEnd = "\">";
constexpr std::string_view kLinkClosing = "</link>";
constexpr std::size_t kNone = std::string_view::npos;

}  // namespace

void RichText::Parse(std::string_view source) {
    plain.clear();
    links.clear();
    for (;;) {
        const std::size_t opening = source.find(kLinkOpening);
        const std::size_t id = opening + kLinkOpening.size();
        const std::size_t idEnd = opening == kNone ? kNone : source.find(kLinkIdEnd, id);
        const std::size_t closing = source.find(kLinkClosing, idEnd);
        // A search from npos finds nothing, so whichever part of a tag is missing shows up here,
        // and the rest stays ordinary text.
        if (closing == kNone) break;

        const std::size_t label = idEnd + kLinkIdEnd.size();
        // Appending yields the new length, which serves as the link's offset: after three plain
        // characters, a two-letter label spans 3 to 5.
        const std::size_t begin = plain.append(source.substr(0, opening)).size();
        const std::size_t end = plain.append(source.substr(label, closing - label)).size();
        links.push_back({std::string(source.substr(id, idEnd - id)), begin, end});
        source.remove_prefix(closing + kLinkClosing.size());
    }
    plain.append(source);
}

void TextLayout::Break(std::string_view text, float size, float maxWidth) {
    lines.clear();
    fontSize = size;
    width = 0;
    // A line ends on its space or line feed, which the step of one skips. Letting `begin` equal
    // the size gives an empty text one empty line, and a trailing line feed another.
    for (std::size_t begin = 0; begin <= text.size(); begin = lines.back().end + 1) {
        const std::size_t limit = std::min(text.find('\n', begin), text.size());
        const auto lineTo = [&](std::size_t end) {
            return Line{begin, end, Font::Width(text.substr(begin, end - begin), size)};
        };
        Line line = lineTo(limit);
        if (line.width > maxWidth) {
            const auto withWordAt = [&](std::size_t word) {
                return lineTo(std::min(text.find(' ', word), limit));
            };
            // The first word is taken whatever its width, which also keeps the outer loop moving
            // forward.
            line = withWordAt(begin);
            while (line.end < limit) {
                const Line longer = withWordAt(line.end + 1);
                if (longer.width > maxWidth) break;
                line = longer;
            }
        }
        width = std::max(width, line.width);
        lines.push_back(line);
    }
}

void TextLayout::Scale(float factor) {
    fontSize *= factor;
    width *= factor;
    for (Line& line : lines) line.width *= factor;
}

float TextLayout::Height() const {
    return static_cast<float>(lines.size()) * Font::LineHeight(fontSize);
}

float TextLayout::InkHeight() const {
    return Height() - Font::LineHeight(fontSize) + Font::CapHeight(fontSize);
}

}  // namespace fenwold
