#pragma once

#include "engine/render/text_style.h"

namespace fenwold::kit {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kCream = Color::Hex(0xFFF7E3);
constexpr Color kSand = Color::Hex(0xE2CB9F);
constexpr Color kInk = Color::Hex(0x6B4023);
constexpr Color kFadedInk = Color::Hex(0x96704A);
constexpr Color kGold = Color::Hex(0xFFD23F);
constexpr Color kSky = Color::Hex(0x6CC7DD);
/// What a popup lays over the screen.
constexpr Color kDim = Color::Hex(0x0E2430, 0.64f);

/// A family of buttons. `name` ends the names of its pictures in art/ui.
struct Theme {
    const char* name;
    Color face;
    Color edge;
};

/// Goes on.
constexpr Theme kGreen{"green", Color::Hex(0x58C26B), Color::Hex(0x22703A)};
/// The second choice.
constexpr Theme kBlue{"blue", Color::Hex(0x3FA9DC), Color::Hex(0x1B5F8E)};
/// A booster or a treat.
constexpr Theme kAmber{"amber", Color::Hex(0xFFB53D), Color::Hex(0xA85C0C)};
/// A title, a badge or the way out.
constexpr Theme kRed{"red", Color::Hex(0xF0566A), Color::Hex(0x96223C)};
/// Has to wait.
constexpr Theme kGrey{"grey", Color::Hex(0xB3ADA4), Color::Hex(0x6E675E)};

struct LabelStyle {
    float size;
    TextStyle letters;

    constexpr LabelStyle Sized(float newSize) const { return {newSize, letters}; }
};

constexpr LabelStyle Plain(float size, Color face = kInk) {
    return {size, {face}};
}

/// Reads on any ground.
constexpr LabelStyle Outlined(float size, Color outline = kInk, Color face = kWhite) {
    return {size, {face, outline, 0.1f}};
}

// On cream.
constexpr LabelStyle kHugeNumber = Plain(150);
constexpr LabelStyle kNumber = Plain(76);
constexpr LabelStyle kHeading = Plain(60);
constexpr LabelStyle kAccent = Plain(56, kRed.face);
constexpr LabelStyle kBody = Plain(48);
constexpr LabelStyle kNote = Plain(38, kFadedInk);

// Over the world.
constexpr LabelStyle kHudNumber = Outlined(112, kBlue.edge);
constexpr LabelStyle kHudText = Outlined(40, kBlue.edge);
constexpr LabelStyle kPrize = Outlined(96, Color::Hex(0x96480F), kGold);

}  // namespace fenwold::kit
