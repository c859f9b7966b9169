#include "engine/render/spans.h"

#include <array>
#include <bit>
#include <cstring>

namespace fenwold {
namespace {

// Four texels at a time, in whatever vector registers the machine has.
constexpr int kBatch = 4;
using Batch = Texel __attribute__((vector_size(kBatch * sizeof(Texel))));
// Every other channel of a batch, each with room above it for a product.
using Channels = std::uint16_t __attribute__((vector_size(sizeof(Batch))));

Channels BlueAndRed(Batch texels) {
    return reinterpret_cast<Channels>(texels) & 0xFF;
}
Channels GreenAndAlpha(Batch texels) {
    return reinterpret_cast<Channels>(texels) >> 8;
}
/// From channels that have been multiplied by weights out of 256.
Batch Join(Channels blueAndRed, Channels greenAndAlpha) {
    return reinterpret_cast<Batch>(blueAndRed >> 8 | (greenAndAlpha & 0xFF00));
}
/// One weight for each texel, laid under both of its channels.
Channels Spread(Batch weights) {
    return reinterpret_cast<Channels>(weights | weights << 16);
}

Batch Mix(Batch from, Batch to, Channels weight) {
    const Channels rest = 256 - weight;
    return Join(BlueAndRed(from) * rest + BlueAndRed(to) * weight,
                GreenAndAlpha(from) * rest + GreenAndAlpha(to) * weight);
}

Batch Tint(Batch texels, Texel tint) {
    const Batch tints = Batch{} + tint;
    return Join(BlueAndRed(texels) * (BlueAndRed(tints) + 1),
                GreenAndAlpha(texels) * (GreenAndAlpha(tints) + 1));
}

Batch Blend(Batch source, Batch destination) {
    const Channels rest = Spread(256 - (source >> 24));
    return source + Join(BlueAndRed(destination) * rest, GreenAndAlpha(destination) * rest);
}

bool IsZero(Batch batch) {
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(batch);
    return (halves[0] | halves[1]) == 0;
}

Batch Load(const Texel* texels, int count) {
    Batch batch{};
    std::memcpy(&batch, texels, count * sizeof(Texel));
    return batch;
}
void Store(Batch batch, Texel* texels, int count) {
    std::memcpy(texels, &batch, count * sizeof(Texel));
}

/// Two texels, each followed by its right-hand neighbour: half as many loads as one by one.
Batch LoadPairs(const Texel* one, const Texel* other) {
    using Pairs = std::uint64_t __attribute__((vector_size(sizeof(Batch))));
    std::uint64_t first, second;
    std::memcpy(&first, one, sizeof first);
    std::memcpy(&second, other, sizeof second);
    return reinterpret_cast<Batch>(Pairs{first, second});
}
Batch Lefts(Batch pairs, Batch morePairs) {
    return __builtin_shufflevector(pairs, morePairs, 0, 2, 4, 6);
}
Batch Rights(Batch pairs, Batch morePairs) {
    return __builtin_shufflevector(pairs, morePairs, 1, 3, 5, 7);
}

/// Calls `step(offset, count)` for each whole batch, and once more for what is left over.
template <class Step>
[[gnu::flatten]] void InBatches(int count, Step step) {
    int done = 0;
    for (; done + kBatch <= count; done += kBatch) step(done, kBatch);
    if (done < count) step(done, count - done);
}

constexpr int kFractionBits = 16;

/// In fixed point, from the first texel's centre, and short of the last's so that there is always a next one.
int ToFixed(float place, int texels) {
    const int limit = ((texels - 1) << kFractionBits) - 1;
    return std::clamp(TruncateToInt((place - 0.5) * (1 << kFractionBits)), 0, limit);
}

}  // namespace

void SampleSpan(const Bitmap& bitmap, Vec2 first, Vec2 last, Texel* samples, int count) {
    const int width = bitmap.Width();
    const Texel* texels = bitmap.Row(0);
    const int startX = ToFixed(first.x, width);
    const int startY = ToFixed(first.y, bitmap.Height());
    const int stepX = (ToFixed(last.x, width) - startX) / std::max(count - 1, 1);
    const int stepY = (ToFixed(last.y, bitmap.Height()) - startY) / std::max(count - 1, 1);

    // The stretched middle of a sliced sprite is mostly one colour from end to end.
    if (stepY == 0 && stepX >= 0) {
        const Texel* upper = texels + (startY >> kFractionBits) * width + (startX >> kFractionBits);
        const int reach = ((startX + stepX * (count - 1)) >> kFractionBits) - (startX >> kFractionBits) + 2;
        const auto isAlike = [color = *upper](Texel texel) { return texel == color; };
        if (std::all_of(upper, upper + reach, isAlike) &&
            std::all_of(upper + width, upper + width + reach, isAlike))
            return FillSpan(*upper, samples, count);
    }

    InBatches(count, [=](int offset, int size) {
        // A short batch repeats its last place rather than step out of the bitmap.
        const int steps[] = {offset, offset + std::min(1, size - 1), offset + std::min(2, size - 1),
                             offset + size - 1};
        auto x = [&](int lane) { return static_cast<Texel>(startX + stepX * steps[lane]); };
        auto y = [&](int lane) { return static_cast<Texel>(startY + stepY * steps[lane]); };
        auto at = [&](int lane) {
            return texels + (y(lane) >> kFractionBits) * width + (x(lane) >> kFractionBits);
        };
        const Texel *a = at(0), *b = at(1), *c = at(2), *d = at(3);
        const Batch topAB = LoadPairs(a, b), topCD = LoadPairs(c, d);
        const Batch bottomAB = LoadPairs(a + width, b + width), bottomCD = LoadPairs(c + width, d + width);
        const Batch topLeft = Lefts(topAB, topCD), topRight = Rights(topAB, topCD);
        const Batch bottomLeft = Lefts(bottomAB, bottomCD), bottomRight = Rights(bottomAB, bottomCD);
        // Most of this game's art is flat colour or clear, which needs no mixing.
        if (IsZero((topLeft ^ topRight) | (topLeft ^ bottomLeft) | (topLeft ^ bottomRight))) {
            return Store(topLeft, samples + offset, size);
        }

        const Channels across = Spread(Batch{x(0), x(1), x(2), x(3)} >> (kFractionBits - 8) & 0xFF);
        const Channels down = Spread(Batch{y(0), y(1), y(2), y(3)} >> (kFractionBits - 8) & 0xFF);
        const Batch upper = Mix(topLeft, topRight, across);
        const Batch lower = Mix(bottomLeft, bottomRight, across);
        Store(Mix(upper, lower, down), samples + offset, size);
    });
}

Texel TintTexel(Texel texel, Texel tint) {
    return Tint(Batch{texel}, tint)[0];
}

void TintSpan(const Texel* source, Texel tint, Texel* tinted, int count) {
    InBatches(count, [=](int offset, int size) {
        Store(Tint(Load(source + offset, size), tint), tinted + offset, size);
    });
}

void FillSpan(Texel texel, Texel* destination, int count) {
    InBatches(count, [=](int offset, int size) { Store(Batch{} + texel, destination + offset, size); });
}

void BlendSpan(const Texel* source, Texel* destination, int count) {
    InBatches(count, [=](int offset, int size) {
        const Batch texels = Load(source + offset, size);
        const bool isOpaque = IsZero(~texels >> 24);
        Store(isOpaque ? texels : Blend(texels, Load(destination + offset, size)), destination + offset,
              size);
    });
}

}  // namespace fenwold
