/*
 * Tracks the window's size and the size drawn, one axis at a time. SetResolution fixes the drawn
 * share of the native size, and SetNativeSize applies that share to the new window.
 */
#include "engine/core/screen.h"

#include "engine/core/reset_after_run.h"

namespace fenwold {
namespace {

struct Axis {
    int native = 1;
    int drawn = 1;
    double share = 1;

    void SetDrawn(int pixels) {
        drawn = std::max(pixels, 1);
        share = static_cast<double>(drawn) / native;
    }
    void SetNative(int pixels) {
        native = std::max(pixels, 1);
        // With 960 drawn of 1920 the share is 0.5, so a native 1280 gives 640. The share itself is
        // not recomputed here, so rounding doesn't build up over resizes, and a window shrunk to 0
        // and restored gets its 960 back.
        drawn = std::max(RoundToInt(native * share), 1);
    }
} horizontal, vertical;
const ResetAfterRun kReset(horizontal, vertical);

}  // namespace

int Screen::Width() {
    return horizontal.drawn;
}
int Screen::Height() {
    return vertical.drawn;
}
Vec2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}
int Screen::NativeWidth() {
    return horizontal.native;
}
int Screen::NativeHeight() {
    return vertical.native;
}

void Screen::SetResolution(int width, int height) {
    horizontal.SetDrawn(width);
    vertical.SetDrawn(height);
}

void Screen::SetNativeSize(int width, int height) {
    horizontal.SetNative(width);
    vertical.SetNative(height);
}

}  // namespace fenwold
