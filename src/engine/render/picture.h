#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace fenwold {

class Bitmap;

/// Finished pixels, such as a camera's capture. Copies share them; the default picture is empty.
class Picture {
public:
    Picture() = default;
    explicit Picture(Bitmap pixels);

    explicit operator bool() const { return _pixels != nullptr; }
    bool operator==(const Picture&) const = default;

    int Width() const;
    int Height() const;
    Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    /// From the top left. Throws for a place outside the picture.
    Color Pixel(int x, int y) const;

    /// The bytes of a PNG file. Throws if the picture is empty.
    std::string EncodePng() const;
    /// Throws, naming the file, if it cannot be written.
    void SavePng(const std::string& path) const;

private:
    friend class Painter;

    std::shared_ptr<const Bitmap> _pixels;
};

}  // namespace fenwold
