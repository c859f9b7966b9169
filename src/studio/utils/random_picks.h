#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace fenwold {

struct RandomValue {
    float min = 0;
    float max = 0;

    /// Both ends included.
    float GetValue() const { return Random::Range(min, max); }
};

namespace Utils {

/// From 0 to 100, both included.
float GetRandomPercent();

/// From the global generator. An empty list throws std::out_of_range; any other empty collection gives the
/// element type's default.
template <class T>
T GetRandom(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("An empty list has no element to draw");
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

template <std::ranges::range Collection>
std::ranges::range_value_t<Collection> GetRandom(const Collection& collection) {
    if (std::empty(collection)) return {};
    return *std::next(std::begin(collection), Random::Range(0, static_cast<int>(std::size(collection))));
}

/// The element type's default if the collection is absent.
template <std::ranges::range Collection>
std::ranges::range_value_t<Collection> GetRandom(const Collection* collection) {
    return collection ? GetRandom(*collection) : std::ranges::range_value_t<Collection>();
}

/// Seeded with the millisecond of the present time.
RandomGenerator ClockSeededGenerator();

/// In place. Without a generator it uses a clock-seeded one.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, RandomGenerator* random) {
    RandomGenerator generator = random ? *random : ClockSeededGenerator();
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
        std::iter_swap(list.begin() + generator.Next(n), list.begin() + n - 1);
    }
    if (random) *random = generator;
    return list;
}

/// The elements in a new order at every call. Leaves `source` and the global generator as they are.
template <std::ranges::range Collection>
auto Shuffle(const Collection& source) {
    std::vector<std::ranges::range_value_t<Collection>> order(std::begin(source), std::end(source));
    RandomGenerator fresh;
    Shuffle(order, &fresh);
    return order;
}

/// Up to `count` elements of `source`, which is left shuffled.
template <class T>
std::vector<T> PickRandom(std::vector<T>& source, int count, RandomGenerator* random) {
    Shuffle(source, random);
    return {source.begin(), source.begin() + std::clamp(count, 0, static_cast<int>(source.size()))};
}

/// The element type's default if `source` is empty. It is left shuffled.
template <class T>
T PickRandom(std::vector<T>& source, RandomGenerator* random) {
    return source.empty() ? T() : Shuffle(source, random).front();
}

/// Up to `count` elements of `source`, which stays as it is.
template <std::ranges::range Collection>
auto PickRandom(const Collection& source, int count) {
    auto order = Shuffle(source);
    order.erase(order.begin() + std::clamp(count, 0, static_cast<int>(order.size())), order.end());
    return order;
}

/// The element type's default if `source` is empty.
template <std::ranges::range Collection>
std::ranges::range_value_t<Collection> PickRandom(const Collection& source) {
    if (std::empty(source)) return {};
    return Shuffle(source).front();
}

}  // namespace Utils
}  // namespace fenwold
