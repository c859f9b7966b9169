#pragma once

#include <string>

#include "engine/core/rect_transform.h"

namespace fenwold {
class Button;
class Image;
class Text;
}  // namespace fenwold

/// The pieces that the stand-in ads are drawn from. They are plain on purpose, so that nobody takes an ad for
/// a part of the game. Sizes are in units of a 1080 x 1920 screen.
namespace fenwold::sdk::system_ui {

constexpr Color kBackdrop = Color::Hex(0x1D2833);
constexpr Color kSurface = Color::Hex(0x2E3F4F);
constexpr Color kAccent = Color::Hex(0x5B6FD6);
constexpr Color kHighlight = Color::Hex(0xFFC145);
constexpr Color kText = Color::Hex(0xFFFFFF);
constexpr Color kFaintText = Color::Hex(0xAFC0CF);

/// From back to front.
enum class Depth { Banner, Fullscreen };

/// A canvas over the whole game, which outlasts scene loads.
RectTransform& CreateCanvas(const std::string& name, Depth depth);

Image& AddFill(RectTransform& rect, Color color);
Image& AddRoundedBox(RectTransform& parent, Vec2 position, Vec2 size, Color color, float radius);
Image& AddPicture(RectTransform& parent, const std::string& art, Vec2 position, float size);
Text& AddLabel(RectTransform& parent, const std::string& text, Vec2 position, Vec2 size, float fontSize,
               Color color = kText);
Button& AddButton(RectTransform& parent, const std::string& caption, Vec2 position);

}  // namespace fenwold::sdk::system_ui
