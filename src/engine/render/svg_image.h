#pragma once

#include <array>
#include <functional>
#include <list>
#include <string>

#include "engine/render/raster.h"

namespace fenwold {

/// How a sprite is about to be shown.
struct RasterRequest {
    Vec2 pixels;
    /// Unturned and in one piece, so that it could be copied pixel for pixel.
    bool isUpright = false;
    /// A raster of about the right size will do while the size is still changing, or the frame is busy.
    bool canWait = false;
};

/// One SVG file, and the rasters made of it so far.
class SvgImage {
public:
    /// Each file is read once and lasts as long as the program. Throws, naming it, if it is missing or
    /// malformed.
    static SvgImage& Load(const std::string& name);
    /// Counts a frame, and lets go of the rasters longest unused if they have come to take too much memory.
    static void BeginFrame();
    /// This frame has rasterised as much as it has time for.
    static bool IsFrameBusy();
    /// See `Sprite::UnloadUnused`.
    static void UnloadUnused();
    static void UnloadAll();

    explicit SvgImage(std::string name);

    const std::string& Name() const { return _name; }
    Vec2 Size() const { return _size; }

    /// Valid for this frame. Large upright art gets one texel for each pixel, rounded; the rest a rung
    /// of the ladder.
    const Raster& RasterFor(const RasterRequest& request);

private:
    struct Entry {
        Raster raster;
        std::int64_t lastUsed;
        int sweepsSinceUse = 0;
    };
    /// A size that has been asked for in every frame of a run.
    struct Wish {
        Vec2 texels;
        std::int64_t since = 0;
        std::int64_t last = -2;
    };

    static void DropRasters(const std::function<bool(const Entry&)>& isUnwanted);

    Vec2 LadderTexels(Vec2 pixels) const;
    Entry* Find(Vec2 texels);
    Entry* FindAsSharpAsARung(Vec2 pixels);
    Entry* FindSmallest(Vec2 leastTexels);
    bool HasSettled(Vec2 texels);
    Entry& Rasterise(Vec2 texels);

    std::string _name;
    std::string _path;
    /// What is inside the root element.
    std::string _content;
    Vec2 _size;
    Rect _viewBox;
    std::list<Entry> _entries;
    std::array<Wish, 12> _wishes;
};

}  // namespace fenwold
