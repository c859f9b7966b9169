/*
 * Holds finished pixels behind a shared pointer and encodes them as PNG in memory. Encoding works
 * on a copy of the texels, because other pictures may share the originals, and SDL_image writes
 * the result into a string through a small custom stream.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/sdl_handles.h"

namespace fenwold {
namespace {

/// PNG keeps a colour apart from its alpha.
Texel Unmultiplied(Texel texel) {
    constexpr Texel kAlpha = 0xFF000000;
    // Alpha is the top byte, so this comparison finds the fully opaque texels, whose colour needs
    // no change.
    if (texel >= kAlpha) return texel;
    return (texel & kAlpha) | (ToTexel(ToColor(texel).WithAlpha(1)) & ~kAlpha);
}

std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(bytes), size * count);
    return count;
}

}  // namespace

Picture::Picture(Bitmap pixels) : _pixels(std::make_shared<const Bitmap>(std::move(pixels))) {}

int Picture::Width() const {
    return _pixels ? _pixels->Width() : 0;
}
int Picture::Height() const {
    return _pixels ? _pixels->Height() : 0;
}

Color Picture::Pixel(int x, int y) const {
    // An empty picture has a width and height of zero, so it throws here before its null pointer
    // is used.
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        throw std::out_of_range("No such pixel in the picture");
    return ToColor(_pixels->Row(y)[x]);
}

std::string Picture::EncodePng() const {
    if (!_pixels) throw std::logic_error("An empty picture cannot be encoded");
    std::vector<Texel> texels(_pixels->Row(0), _pixels->Row(Height()));
    for (Texel& texel : texels) texel = Unmultiplied(texel);
    // The surface borrows the texels without copying them, so the vector has to outlive it.
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        texels.data(), Width(), Height(), 32, Width() * static_cast<int>(sizeof(Texel)),
        SDL_PIXELFORMAT_ARGB8888));

    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;
    // SDL_FALSE leaves the stream open, as it lives on the stack and has no close function.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) {
        throw std::runtime_error(std::string("Cannot encode a picture: ") + IMG_GetError());
    }
    return png;
}

void Picture::SavePng(const std::string& path) const {
    // Encoding finishes before the file is touched, so a failure there leaves an existing file as
    // it was.
    Files::Replace(path, EncodePng());
}

}  // namespace fenwold
