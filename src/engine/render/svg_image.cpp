#include "engine/render/svg_image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/render/frame.h"
#include "engine/render/sdl_handles.h"

namespace fenwold {
namespace {

constexpr int kSmallestRung = 16;
constexpr int kLargestRung = 2048;
/// With its margin, this still fits the textures of any graphics card.
constexpr float kLargestExactSide = 4090;
/// From this many pixels on, oversampling costs more time and memory than it is worth.
constexpr float kLargeArea = 100'000;
/// A size that lasts this many frames is no longer part of an animation.
constexpr int kFramesToSettle = 5;
/// How far a raster may be magnified while it stands in.
constexpr float kStandInStretch = 1.3f;

/// The value of an attribute of `tag`, to read numbers from.
std::istringstream Attribute(const std::string& tag, const std::string& name) {
    std::size_t at = 0;
    while ((at = tag.find(name + "=", at + 1)) != std::string::npos && !std::isspace(tag[at - 1] & 0xFF)) {
    }
    std::istringstream value(
        at == std::string::npos ? "" : tag.substr(std::min(at + name.size() + 2, tag.size())));
    value.imbue(std::locale::classic());
    return value;
}

}  // namespace

SvgImage::SvgImage(std::string name) : _name(std::move(name)), _path(Assets::Path("art/" + _name + ".svg")) {
    const std::string text = Files::Read(_path);
    const std::size_t open = text.find("<svg");
    const std::size_t openEnd = text.find('>', open);
    const std::size_t close = text.rfind("</svg>");
    if (close == std::string::npos || openEnd >= close) {
        throw std::runtime_error(fmt::format("Malformed picture {}: it is not a whole SVG document", _path));
    }
    _content = text.substr(openEnd + 1, close - openEnd - 1);

    const std::string tag = text.substr(open, openEnd - open);
    Attribute(tag, "viewBox") >> _viewBox.min.x >> _viewBox.min.y >> _viewBox.size.x >> _viewBox.size.y;
    _size = _viewBox.size;
    Attribute(tag, "width") >> _size.x;
    Attribute(tag, "height") >> _size.y;
    if (!(_size.x > 0 && _size.y > 0)) {
        throw std::runtime_error(fmt::format("Malformed picture {}: it has no size", _path));
    }
    if (!(_viewBox.size.x > 0 && _viewBox.size.y > 0)) _viewBox = {{}, _size};
}

const Raster& SvgImage::RasterFor(const RasterRequest& request) {
    const Vec2 pixels = request.pixels;
    bool isExact = request.isUpright && pixels.x * pixels.y >= kLargeArea &&
                   std::max(pixels.x, pixels.y) <= kLargestExactSide;
    Vec2 texels = isExact ? WholePixels(pixels) : LadderTexels(pixels);

    Entry* entry = Find(texels);
    if (!entry && request.canWait && !_entries.empty() && !HasSettled(texels, request.frame)) {
        isExact = false;
        texels = LadderTexels(pixels);
        entry = Find(texels);
        if (!entry) entry = FindStandIn(pixels);
    }
    if (!entry) entry = &Rasterise(texels, isExact, request.frame);
    entry->lastUsed = request.frame;
    return entry->raster;
}

Vec2 SvgImage::LadderTexels(Vec2 pixels) const {
    const float oversampling = pixels.x * pixels.y < kLargeArea ? kOversampling : 1;
    const float scale = std::max(pixels.x / _size.x, pixels.y / _size.y) * oversampling;
    const float longSide = std::max(_size.x, _size.y);
    const Vec2 texels =
        _size * (static_cast<float>(LadderSize(longSide * scale, kSmallestRung, kLargestRung)) / longSide);
    return {std::max(std::round(texels.x), 1.0f), std::max(std::round(texels.y), 1.0f)};
}

SvgImage::Entry* SvgImage::Find(Vec2 texels) {
    for (Entry& entry : _entries) {
        if (entry.raster.texels.size == texels) return &entry;
    }
    return nullptr;
}

SvgImage::Entry* SvgImage::FindStandIn(Vec2 pixels) {
    Entry* smallest = nullptr;
    for (Entry& entry : _entries) {
        const Vec2 size = entry.raster.texels.size;
        if (size.x * kStandInStretch < pixels.x || size.y * kStandInStretch < pixels.y) continue;
        if (!smallest || size.x < smallest->raster.texels.size.x) smallest = &entry;
    }
    return smallest;
}

bool SvgImage::HasSettled(Vec2 texels, std::int64_t frame) {
    Wish* wish = &_wishes.front();
    for (Wish& other : _wishes) {
        if (other.texels == texels || (wish->texels != texels && other.last < wish->last)) wish = &other;
    }
    if (wish->texels != texels || wish->last < frame - 1) *wish = {texels, frame};
    wish->last = frame;
    return frame - wish->since >= kFramesToSettle;
}

SvgImage::Entry& SvgImage::Rasterise(Vec2 texels, bool isExact, std::int64_t frame) {
    if (isExact) {
        // The ladder is short, but exact sizes have no end. Of those not on show, keep only the latest, which
        // a zoom will come back to.
        auto isIdle = [frame](const Entry& entry) { return entry.isExact && entry.lastUsed < frame - 1; };
        std::int64_t latest = 0;
        for (const Entry& entry : _entries)
            latest = isIdle(entry) ? std::max(latest, entry.lastUsed) : latest;
        _entries.remove_if([&](const Entry& entry) { return isIdle(entry) && entry.lastUsed < latest; });
    }

    // The reader can only scale both ways alike, so the size goes into the document.
    const std::string document = fmt::format(
        R"svg(<svg width="{}" height="{}"><g transform="scale({:f} {:f}) translate({:f} {:f})">{}</g></svg>)svg",
        texels.x, texels.y, texels.x / _viewBox.size.x, texels.y / _viewBox.size.y, -_viewBox.min.x,
        -_viewBox.min.y, _content);
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    const SdlHandle<SDL_Surface> surface(IMG_LoadTyped_RW(stream, SDL_TRUE, "SVG"));
    if (!surface) throw std::runtime_error(fmt::format("Malformed picture {}: {}", _path, IMG_GetError()));
    ++RenderCounters::svgRasterisations;

    const Rect place{{Bitmap::kMargin, Bitmap::kMargin}, texels};
    return _entries.emplace_back(Entry{{Bitmap::FromArt(*surface), place}, isExact, frame});
}

}  // namespace fenwold
