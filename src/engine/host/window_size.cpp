/*
 * Turns a typed size into a width and a height in pixels, or throws with a message that quotes the
 * whole text.
 */
#include "engine/host/window_size.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace fenwold {

WindowSize WindowSize::Parse(std::string_view text) {
    constexpr int kShortestSide = 64;
    constexpr int kLongestSide = 8192;
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), pixels);
        if (error != std::errc() || end != digits.end() || pixels < kShortestSide || pixels > kLongestSide) {
            throw std::invalid_argument(
                fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}", text,
                            kShortestSide, kLongestSide));
        }
        return pixels;
    };
    const std::size_t cross = text.find('x');
    // Only the first x splits the text, so "540x960x2" leaves "960x2" for the height, which is
    // refused because its digits end too early.
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

}  // namespace fenwold
