#include "engine/render/typeface.h"

#include <fmt/core.h>

#include <bit>

#include "engine/core/assets.h"
#include "engine/core/reset_after_run.h"
#include "engine/render/frame.h"
#include "engine/render/sdl_handles.h"

namespace fenwold {
namespace {

/// The library measures in whole pixels, so it is asked at a size where those are fine enough.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kBrokenLetter = U'?';

TTF_Font* OpenFont() {
    const std::string path = Assets::Path("fonts/Quicksand-Bold.ttf");
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), kMeasuringSize) : nullptr;
    if (!font) Assets::Reject(fmt::format("Cannot open the font {}: {}", path, TTF_GetError()));
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

float ToEms(int pixels) {
    return static_cast<float>(pixels) / kMeasuringSize;
}

}  // namespace

Typeface& Typeface::Instance() {
    static Typeface typeface;
    return typeface;
}

Typeface::Typeface() : _measuringFont(OpenFont()), _drawingFont(OpenFont()) {
    ResetAfterRun::Calling([this] { _glyphs.clear(); });
}

Typeface::~Typeface() {
    for (TTF_Font* font : {_measuringFont, _drawingFont}) {
        TTF_CloseFont(font);
        TTF_Quit();
    }
}

float Typeface::Ascent() const {
    return ToEms(TTF_FontAscent(_measuringFont));
}
float Typeface::LineHeight() const {
    return ToEms(TTF_FontLineSkip(_measuringFont));
}
float Typeface::CapHeight() const {
    int top = 0;
    TTF_GlyphMetrics32(_measuringFont, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return ToEms(top);
}

char32_t Typeface::TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kBrokenLetter;

    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kBrokenLetter;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Some cultures group digits with a narrow space, which the font lacks.
    return letter == U'\u202F' ? U' ' : letter;
}

float Typeface::Advance(char32_t letter) {
    if (letter < kKernedLetters && _advances[letter]) return *_advances[letter];
    int advance = 0;
    TTF_GlyphMetrics32(_measuringFont, letter, nullptr, nullptr, nullptr, nullptr, &advance);
    if (letter < kKernedLetters) _advances[letter] = ToEms(advance);
    return ToEms(advance);
}

float Typeface::Kerning(char32_t left, char32_t right) {
    if (std::min(left, right) <= U' ' || std::max(left, right) >= kKernedLetters) return 0;
    std::optional<float>& kerning = _kerning[left][right];
    if (!kerning) {
        // The library kerns this font only when it shapes a text. The bars keep overhangs out of the widths.
        auto width = [this](auto... letters) {
            const char text[] = {'|', static_cast<char>(letters)..., '|', '\0'};
            int pixels = 0;
            TTF_SizeUTF8(_measuringFont, text, &pixels, nullptr);
            return pixels;
        };
        kerning = ToEms(width(left, right) - width(left) - width(right) + width());
    }
    return *kerning;
}

const Raster& Typeface::Glyph(char32_t letter, int emPixels, int outline) {
    if (const auto found = _glyphs.find({letter, emPixels, outline}); found != _glyphs.end())
        return found->second;

    // Digits come as a set, so that a score or a clock never has to wait for one.
    const bool isDigit = letter >= U'0' && letter <= U'9';
    for (char32_t each = isDigit ? U'0' : letter; each <= (isDigit ? U'9' : letter); ++each) {
        _glyphs.try_emplace({each, emPixels, outline}, Render(each, emPixels, outline));
    }
    return _glyphs.at({letter, emPixels, outline});
}

Raster Typeface::Render(char32_t letter, int emPixels, int outline) {
    ++RenderCounters::glyphRenders;
    TTF_SetFontSize(_drawingFont, emPixels);
    TTF_SetFontOutline(_drawingFont, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(_drawingFont, letter, &left, nullptr, nullptr, &top, nullptr);
    // The library moves a glyph in by whatever would stick out to the left of its line, or above it.
    const int startX = outline + std::max(-left, 0);
    const int baseline = outline + std::max(TTF_FontAscent(_drawingFont), top);
    const auto em = static_cast<float>(emPixels);
    const Rect texels{{static_cast<float>(startX), static_cast<float>(baseline) - em}, {em, em}};

    TTF_SetFontOutline(_drawingFont, outline);
    const SdlHandle<SDL_Surface> surface(
        TTF_RenderGlyph32_Blended(_drawingFont, letter, {255, 255, 255, 255}));
    // A letter of no width has no surface.
    return surface ? Raster::From(*surface, texels) : Raster{Bitmap(1, 1, {0}), texels};
}

}  // namespace fenwold
