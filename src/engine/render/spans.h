#pragma once

#include "engine/render/bitmap.h"

// The inner loops of drawing in software, each over a run of `count` pixels.
namespace fenwold {

constexpr Texel kOpaqueWhite = 0xFFFFFFFF;

/// Filtered samples at even steps from `first` to `last`, which are held within the bitmap. That has to be at
/// least two texels each way.
void SampleSpan(const Bitmap& bitmap, Vec2 first, Vec2 last, Texel* samples, int count);

Texel TintTexel(Texel texel, Texel tint);
/// `tinted` may be `source`.
void TintSpan(const Texel* source, Texel tint, Texel* tinted, int count);

void FillSpan(Texel texel, Texel* destination, int count);
void BlendSpan(const Texel* source, Texel* destination, int count);

}  // namespace fenwold
