#pragma once

#include <string>

#include "engine/core/math.h"

namespace fenwold {

class SvgImage;

/// The margins of a sliced sprite that keep their shape while the middle stretches, in the sprite's units.
struct SpriteBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorders&) const = default;
};

/// A piece of vector art, sharp at any size. The handle is cheap to copy and never goes stale; the default
/// one is empty and draws nothing.
class Sprite {
public:
    Sprite() = default;

    /// "fruits/04_plum" is art/fruits/04_plum.svg. Throws, naming the file, if it is missing or malformed.
    static Sprite Load(const std::string& name, SpriteBorders borders = {});

    /// How many calls of `UnloadUnused` a raster survives undrawn. More than one, so that going to and fro
    /// between scenes does not rasterise each anew.
    static constexpr int kSweepsKept = 3;
    /// Frees the rasters that have long gone undrawn, such as those for an earlier window size. Their sprites
    /// stay good, and rasterise again when next shown.
    static void UnloadUnused();

    explicit operator bool() const { return _image != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In the file's own units.
    Vec2 Size() const;
    const SpriteBorders& Borders() const { return _borders; }
    bool HasBorders() const { return _borders != SpriteBorders{}; }

    /// Does now the slow work of first showing it that many pixels large. For use behind a loading screen.
    void Warm(Vec2 pixels) const;

private:
    friend class Painter;

    SvgImage* _image = nullptr;
    SpriteBorders _borders;
};

}  // namespace fenwold
