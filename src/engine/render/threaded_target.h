#pragma once

#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

#include "engine/render/polygon.h"
#include "engine/render/render_target.h"

namespace fenwold {

class SoftwareTarget;

/// Notes down a frame, and then has several threads draw it into a `SoftwareTarget`, a strip of rows at a
/// time. The pixels come out just as if it had been drawn there directly.
class ThreadedTarget : public RenderTarget {
public:
    /// The calling thread is one of the `threads`.
    ThreadedTarget(SoftwareTarget& pixels, int threads);
    ~ThreadedTarget() override;

    Vec2 Size() const override;
    bool IsWindow() const override;
    void Clear(Color color) override;
    /// `bitmap` has to last until `Finish`.
    void Draw(const Bitmap& bitmap, const Polygon& shape, const Affine& pixelsToTexels, Color tint) override;
    /// Draws all that has been noted since `Clear`.
    void Finish();

private:
    struct Drawing {
        const Bitmap* bitmap;
        Polygon shape;
        Affine pixelsToTexels;
        Color tint;
        Rect bounds;
    };

    void Work();
    void DrawStrips();

    SoftwareTarget& _pixels;
    Color _background;
    std::vector<Drawing> _drawings;
    std::atomic<int> _nextRow = 0;
    bool _isClosing = false;
    /// All threads meet here before they draw a frame, and again when it is done.
    std::barrier<> _meeting;
    std::vector<std::jthread> _workers;
};

}  // namespace fenwold
