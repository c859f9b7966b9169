/*
 * Gives rendering tests named colours, a tolerant colour matcher and a fixture that writes SVG
 * text into a folder overlaid on the assets, then loads it back as a sprite.
 */
#pragma once

#include "engine/core/assets.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace fenwold {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);
constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kBlack = Color::Hex(0x000000);

// GoogleTest finds this by argument-dependent lookup to print colours in failure messages, so it
// has to stay in the namespace of Color.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << color.r << ' ' << color.g << ' ' << color.b << ' ' << color.a;
}

MATCHER_P(LooksLike, color, "") {
    // The four differences share one tolerance: 0.01 off in each channel adds up to 0.04 and
    // passes, while 0.06 off in a single channel fails.
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) +
               std::abs(arg.a - color.a) <
           0.05f;
}

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Files::CreateFolder(DataPath("art"));
        Assets::Overlay(folder.Path());
    }

    /// Sprites outlast a run, so each file gets a name of its own.
    Sprite LoadSvg(const std::string& document, SpriteBorders borders = {}) {
        // Static, so the count runs on across the fixtures of one process and no name repeats.
        static int files = 0;
        const std::string name = "test_" + std::to_string(++files);
        Files::Replace(DataPath("art/" + name + ".svg"), document);
        return Sprite::Load(name, borders);
    }

    /// 100 x 100, in white under `shapes`.
    Sprite Square(const std::string& shapes = "", SpriteBorders borders = {}) {
        return LoadSvg(R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/>)" +
                           shapes + "</svg>",
                       borders);
    }
};

}  // namespace fenwold
