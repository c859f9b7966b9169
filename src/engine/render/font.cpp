/*
 * Scales the shared typeface's measures, which are for a size of 1, so a width of 2.5 becomes 50
 * at size 20.
 */
#include "engine/render/font.h"

#include "engine/render/typeface.h"

namespace fenwold {

float Font::Width(std::string_view text, float size) {
    return Typeface::Instance().LayOut(text, [](char32_t, float) {}) * size;
}
float Font::Ascent(float size) {
    return Typeface::Instance().Ascent() * size;
}
float Font::LineHeight(float size) {
    return Typeface::Instance().LineHeight() * size;
}
float Font::CapHeight(float size) {
    return Typeface::Instance().CapHeight() * size;
}

}  // namespace fenwold
