#pragma once

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/render/raster.h"

namespace fenwold {

/// The font file behind `Font` and `Painter`: its measures in ems, and every glyph rendered so far.
class Typeface {
public:
    /// Throws, naming the file, if it cannot be opened.
    static Typeface& Instance();

    float Ascent() const;
    float LineHeight() const;
    float CapHeight() const;

    /// Calls `visit(letter, x)` for each letter of a line of UTF-8, and returns the line's width.
    template <class Visit>
    float LayOut(std::string_view text, Visit&& visit) {
        float x = 0;
        for (char32_t previous = 0; !text.empty();) {
            const char32_t letter = TakeLetter(text);
            x += Kerning(previous, letter);
            visit(letter, x);
            x += Advance(letter);
            previous = letter;
        }
        return x;
    }

    /// White, grown by `outline` pixels. Its `texels` are the em square that stands on the start of its
    /// baseline.
    const Raster& Glyph(char32_t letter, int emPixels, int outline);

private:
    /// Only letters below this are kerned.
    static constexpr char32_t kKernedLetters = 128;

    Typeface();
    ~Typeface();

    static char32_t TakeLetter(std::string_view& text);
    float Advance(char32_t letter);
    float Kerning(char32_t left, char32_t right);
    Raster Render(char32_t letter, int emPixels, int outline);

    TTF_Font* _measuringFont;
    TTF_Font* _drawingFont;
    std::array<std::optional<float>, kKernedLetters> _advances;
    std::array<std::array<std::optional<float>, kKernedLetters>, kKernedLetters> _kerning;
    std::map<std::tuple<char32_t, int, int>, Raster> _glyphs;
};

}  // namespace fenwold
