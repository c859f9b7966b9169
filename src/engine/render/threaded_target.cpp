/*
 * Notes the drawings of a frame in a list, then replays that list over strips of rows on the
 * calling thread and its workers together. The owner calls Clear, Draw as often as needed, then
 * Finish. Workers read the list and the background only between the two barrier meetings of
 * Finish, so the caller can change both between frames without a lock.
 */
#include "engine/render/threaded_target.h"

#include "engine/render/software_target.h"

namespace fenwold {
namespace {

/// Few enough to stay in a core's cache while everything is drawn over them.
constexpr int kRowsInAStrip = 32;
/// More than the busiest screen has.
constexpr std::size_t kDrawingsExpected = 2048;

}  // namespace

ThreadedTarget::ThreadedTarget(SoftwareTarget& pixels, int threads) : _pixels(pixels), _meeting(threads) {
    _drawings.reserve(kDrawingsExpected);
    while (std::ssize(_workers) < threads - 1) _workers.emplace_back([this] { Work(); });
}

ThreadedTarget::~ThreadedTarget() {
    // Set before the meeting, so that the workers see it once released. They leave without a
    // second meeting and are joined first, as `_workers` is declared after the barrier.
    _isClosing = true;
    _meeting.arrive_and_wait();
}

Vec2 ThreadedTarget::Size() const {
    return _pixels.Size();
}

bool ThreadedTarget::IsWindow() const {
    return _pixels.IsWindow();
}

void ThreadedTarget::Clear(Color color) {
    _background = color;
    _drawings.clear();
}

void ThreadedTarget::Draw(const Bitmap& bitmap, const Polygon& shape, const Affine& pixelsToTexels,
                          Color tint) {
    _drawings.push_back({&bitmap, shape, pixelsToTexels, tint, shape.Bounds()});
}

void ThreadedTarget::Finish() {
    _nextRow = 0;
    _meeting.arrive_and_wait();
    DrawStrips();
    _meeting.arrive_and_wait();
}

void ThreadedTarget::Work() {
    for (;;) {
        _meeting.arrive_and_wait();
        if (_isClosing) return;
        DrawStrips();
        _meeting.arrive_and_wait();
    }
}

void ThreadedTarget::DrawStrips() {
    const int height = RoundToInt(Size().y);
    // With a height of 70 the strips are 0 to 32, 32 to 64 and 64 to 70; a thread that takes 96
    // stops. No row is in two strips, so the pixels need no lock.
    for (int first; (first = _nextRow.fetch_add(kRowsInAStrip)) < height;) {
        const SoftwareTarget::Rows strip{first, std::min(first + kRowsInAStrip, height)};
        _pixels.ClearRows(strip, _background);
        for (const Drawing& each : _drawings) {
            if (each.bounds.Max().y > static_cast<float>(strip.first) &&
                each.bounds.min.y < static_cast<float>(strip.end))
                _pixels.DrawRows(strip, *each.bitmap, each.shape, each.pixelsToTexels, each.tint);
        }
    }
}

}  // namespace fenwold
