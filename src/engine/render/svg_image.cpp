/*
 * Keeps the text of each SVG and makes bitmaps of it at the sizes asked for. `RasterFor` looks for
 * a raster already held, then for one that can stand in, and calls `Rasterise` when neither will
 * do. `BeginFrame` has to run once a frame: its counter dates the rasters and the runs of
 * requests, and it is there that the oldest are dropped. `Rasterise` and `DropRasters` must count
 * texels alike, or the total held drifts.
 */
#include "engine/render/svg_image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <map>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/reset_after_run.h"
#include "engine/core/screen.h"
#include "engine/render/frame.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/sprite.h"

namespace fenwold {
namespace {

constexpr int kSmallestRung = 16;
constexpr int kLargestRung = 2048;
/// With its margin, this still fits the textures of any graphics card.
constexpr float kLargestExactSide = 4090;
/// From this many pixels on, oversampling costs more time and memory than it is worth.
constexpr std::int64_t kLargeArea = 100'000;
/// A size that lasts this many frames is no longer part of an animation.
constexpr int kFramesToSettle = 5;
/// How far a raster may be magnified while it stands in.
constexpr float kStandInStretch = 1.3f;

/// The rasters that are kept, as a multiple of the screen's pixels. A scene and its panels use about 10.
constexpr int kScreensHeld = 14;
/// Rasterising this many texels takes one or two milliseconds.
constexpr std::int64_t kTexelsOfABusyFrame = 60'000;

// A map never moves its elements, so the pointers that sprites hold stay good as more images are
// loaded.
std::map<std::string, SvgImage> images;
std::int64_t frame = 0;
std::int64_t texelsHeld = 0;
std::int64_t texelsMadeThisFrame = 0;
const ResetAfterRun kReset = ResetAfterRun::Calling(SvgImage::UnloadAll);

std::int64_t Area(Vec2 size) {
    return TruncateToInt(static_cast<double>(size.x) * size.y);
}

std::int64_t Area(const Bitmap& bitmap) {
    return std::int64_t{bitmap.Width()} * bitmap.Height();
}

float OversamplingFor(Vec2 pixels) {
    // 300 x 300 pixels are 90,000 and get 1.41; 400 x 300 are 120,000 and get 1.
    return Area(pixels) < kLargeArea ? kOversampling : 1;
}

/// The value of an attribute of `tag`, to read numbers from.
std::istringstream Attribute(const std::string& tag, const std::string& name) {
    std::size_t at = 0;
    // Only a match after white space counts, so that `width` is not found inside `stroke-width`.
    // The search starts at 1, which keeps `at - 1` within the tag.
    while ((at = tag.find(name + "=", at + 1)) != std::string::npos && !std::isspace(tag[at - 1] & 0xFF)) {
    }
    std::istringstream value(
        at == std::string::npos ? "" : tag.substr(std::min(at + name.size() + 2, tag.size())));
    // Numbers in SVG have a decimal point, whatever the program's locale.
    value.imbue(std::locale::classic());
    return value;
}

}  // namespace

SvgImage& SvgImage::Load(const std::string& name) {
    return images.try_emplace(name, name).first->second;
}

void SvgImage::BeginFrame() {
    ++frame;
    texelsMadeThisFrame = 0;
    // What the last two frames drew always stays; one of them may have been a camera's picture.
    const std::int64_t recent = frame - 2;
    // On a screen of 1920 x 1080 the limit is about 29 million texels. Each pass drops all rasters
    // last used in the oldest frame. In frame 10, those used in 8 or 9 stay even if the total is
    // still too large.
    while (texelsHeld > kScreensHeld * Area(Screen::Size())) {
        std::int64_t oldest = recent;
        for (const auto& [name, image] : images) {
            for (const Entry& entry : image._entries) oldest = std::min(oldest, entry.lastUsed);
        }
        if (oldest == recent) return;
        DropRasters([oldest](const Entry& entry) { return entry.lastUsed == oldest; });
    }
}

bool SvgImage::IsFrameBusy() {
    return texelsMadeThisFrame >= kTexelsOfABusyFrame;
}

void SvgImage::UnloadUnused() {
    for (auto& [name, image] : images) {
        for (Entry& entry : image._entries) ++entry.sweepsSinceUse;
    }
    // A raster goes at the fourth sweep since its last use.
    DropRasters([](const Entry& entry) { return entry.sweepsSinceUse > Sprite::kSweepsKept; });
}

void SvgImage::UnloadAll() {
    // The images themselves stay, as sprites still point at them.
    DropRasters([](const Entry&) { return true; });
}

void SvgImage::DropRasters(const std::function<bool(const Entry&)>& isUnwanted) {
    for (auto& [name, image] : images) {
        image._entries.remove_if([&](const Entry& entry) {
            if (!isUnwanted(entry)) return false;
            texelsHeld -= Area(entry.raster.bitmap);
            return true;
        });
    }
}

SvgImage::SvgImage(std::string name) : _name(std::move(name)), _path(Assets::Path("art/" + _name + ".svg")) {
    const std::string text = Assets::Read("art/" + _name + ".svg");
    const std::size_t open = text.find("<svg");
    const std::size_t openEnd = text.find('>', open);
    const std::size_t close = text.rfind("</svg>");
    // Without `<svg` or its `>`, `openEnd` is npos and so not below `close`; the one comparison
    // catches both.
    if (close == std::string::npos || openEnd >= close) {
        Assets::Reject(fmt::format("Malformed picture {}: it is not a whole SVG document", _path));
    }
    _content = text.substr(openEnd + 1, close - openEnd - 1);

    const std::string tag = text.substr(open, openEnd - open);
    Attribute(tag, "viewBox") >> _viewBox.min.x >> _viewBox.min.y >> _viewBox.size.x >> _viewBox.size.y;
    // The view box gives the size first; a width or height in the tag then overrides it.
    _size = _viewBox.size;
    Attribute(tag, "width") >> _size.x;
    Attribute(tag, "height") >> _size.y;
    if (!(_size.x > 0 && _size.y > 0)) {
        Assets::Reject(fmt::format("Malformed picture {}: it has no size", _path));
    }
    if (!(_viewBox.size.x > 0 && _viewBox.size.y > 0)) _viewBox = {{}, _size};
}

const Raster& SvgImage::RasterFor(const RasterRequest& request) {
    const Vec2 pixels = request.pixels;
    const bool isExact =
        request.isUpright && Area(pixels) >= kLargeArea && std::max(pixels.x, pixels.y) <= kLargestExactSide;
    Vec2 texels = isExact ? WholePixels(pixels) : LadderTexels(pixels);

    Entry* entry = Find(texels);
    if (!entry && request.canWait && !isExact) entry = FindAsSharpAsARung(pixels);
    // `HasSettled` comes before `IsFrameBusy` because it also records the request; the other way
    // round, busy frames would break the run.
    if (!entry && request.canWait && !_entries.empty() && (!HasSettled(texels) || IsFrameBusy())) {
        texels = LadderTexels(pixels);
        entry = Find(texels);
        // For 130 pixels, a raster of 100 texels will do. If there is none, a rung is made even in
        // a busy frame, and it can serve nearby sizes too.
        if (!entry) entry = FindSmallest(pixels / kStandInStretch);
    }
    if (!entry) entry = &Rasterise(texels);
    entry->lastUsed = frame;
    entry->sweepsSinceUse = 0;
    return entry->raster;
}

// Art of 40 x 30 units shown at 100 x 75 pixels needs 141 texels on its long side. The next rung
// is 181, which makes 181 x 136.
Vec2 SvgImage::LadderTexels(Vec2 pixels) const {
    const float scale = std::max(pixels.x / _size.x, pixels.y / _size.y) * OversamplingFor(pixels);
    const float longSide = std::max(_size.x, _size.y);
    const Vec2 texels =
        _size * (static_cast<float>(LadderSize(longSide * scale, kSmallestRung, kLargestRung)) / longSide);
    return {std::max(std::round(texels.x), 1.0f), std::max(std::round(texels.y), 1.0f)};
}

SvgImage::Entry* SvgImage::Find(Vec2 texels) {
    for (Entry& entry : _entries) {
        // Comparing floats exactly works because sizes from `WholePixels` and `LadderTexels` are
        // whole numbers.
        if (entry.raster.texels.size == texels) return &entry;
    }
    return nullptr;
}

// Such as the exact raster of a wheel that has begun to turn.
SvgImage::Entry* SvgImage::FindAsSharpAsARung(Vec2 pixels) {
    Entry* entry = FindSmallest(WholePixels(pixels * OversamplingFor(pixels)));
    // Anything above the rung is refused, as is anything too small to be as sharp.
    return entry && entry->raster.texels.size.x <= LadderTexels(pixels).x ? entry : nullptr;
}

SvgImage::Entry* SvgImage::FindSmallest(Vec2 leastTexels) {
    Entry* smallest = nullptr;
    for (Entry& entry : _entries) {
        const Vec2 size = entry.raster.texels.size;
        if (size.x < leastTexels.x || size.y < leastTexels.y) continue;
        if (!smallest || size.x < smallest->raster.texels.size.x) smallest = &entry;
    }
    return smallest;
}

bool SvgImage::HasSettled(Vec2 texels) {
    Wish* wish = &_wishes.front();
    for (Wish& other : _wishes) {
        // Settles on the wish for this size, or failing that on the one longest not asked for,
        // which is then overwritten.
        if (other.texels == texels || (wish->texels != texels && other.last < wish->last)) wish = &other;
    }
    // A frame without the request starts the run anew. A size first asked for in frame 20 has
    // settled in frame 25.
    if (wish->texels != texels || wish->last < frame - 1) *wish = {texels, frame};
    wish->last = frame;
    return frame - wish->since >= kFramesToSettle;
}

SvgImage::Entry& SvgImage::Rasterise(Vec2 texels) {
    // The reader can only scale both ways alike, so the size goes into the document.
    const std::string document = fmt::format(
        R"svg(<svg width="{}" height="{}"><g transform="scale({:f} {:f}) translate({:f} {:f})">{}</g></svg>)svg",
        texels.x, texels.y, texels.x / _viewBox.size.x, texels.y / _viewBox.size.y, -_viewBox.min.x,
        -_viewBox.min.y, _content);
    // The stream reads `document` in place, so the string has to outlive the load. `SDL_TRUE` has
    // the loader close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    const SdlHandle<SDL_Surface> surface(IMG_LoadTyped_RW(stream, SDL_TRUE, "SVG"));
    if (!surface) Assets::Reject(fmt::format("Malformed picture {}: {}", _path, IMG_GetError()));
    ++RenderCounters::svgRasterisations;

    // Entries live in a list, so references to them survive the adding of others.
    Entry& entry = _entries.emplace_back(Entry{Raster::From(*surface, {{}, texels}), frame});
    texelsHeld += Area(entry.raster.bitmap);
    // The work is counted by the full canvas, the memory above only by the part that was kept.
    texelsMadeThisFrame += Area(texels);
    return entry;
}

}  // namespace fenwold
