/*
 * Forwards a sprite's calls to the shared `SvgImage` it points at, and gives empty answers for the
 * default handle.
 */
#include "engine/render/sprite.h"

#include "engine/render/svg_image.h"

namespace fenwold {

Sprite Sprite::Load(const std::string& name, SpriteBorders borders) {
    Sprite sprite;
    sprite._image = &SvgImage::Load(name);
    sprite._borders = borders;
    return sprite;
}

void Sprite::UnloadUnused() {
    SvgImage::UnloadUnused();
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _image ? _image->Name() : none;
}

Vec2 Sprite::Size() const {
    return _image ? _image->Size() : Vec2{};
}

void Sprite::Warm(Vec2 pixels) const {
    if (_image) _image->RasterFor({.pixels = pixels});
}

}  // namespace fenwold
