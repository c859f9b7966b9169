#pragma once

#include <string_view>

namespace fenwold {

/// The measures of the game's one typeface. `size` is the height of an em, and the results are in its units.
/// They are exactly proportional to it and do not depend on the screen.
class Font {
public:
    /// Of one line of UTF-8, without its outline.
    static float Width(std::string_view text, float size);
    /// From the baseline up to the top of a line.
    static float Ascent(float size);
    /// From one baseline to the next.
    static float LineHeight(float size);
    /// Of capitals and digits: centre on this for text that looks centred.
    static float CapHeight(float size);
};

}  // namespace fenwold
