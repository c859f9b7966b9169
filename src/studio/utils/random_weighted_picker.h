#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "studio/utils/weighted.h"

namespace fenwold {

/// Draws items with a chance in proportion to their `Weight()`, from a generator of its own.
template <class T>
class RandomWeightedPicker {
public:
    /// Without `shallowCopy` the caller's list must outlive the picker, and keep its total weight.
    explicit RandomWeightedPicker(const std::vector<T>& items, bool checkWeights = true,
                                  bool shallowCopy = true) {
        if (items.empty()) throw std::invalid_argument("items cannot be empty");
        if (shallowCopy) {
            _copy = items;
        } else {
            _borrowed = &items;
        }

        double total = 0;
        for (const T& item : items) {
            if (checkWeights && item.Weight() <= 0) {
                throw std::invalid_argument("There exists some items with a non positive weight");
            }
            total += item.Weight();
        }
        _totalWeight = static_cast<float>(total);
    }

    T PickAnItem() { return ItemAt(_random.NextDouble()); }

    /// The item that a uniform draw in [0, 1) stands for. Throws if none has a positive weight.
    T ItemAt(double draw) const {
        double rest = draw * _totalWeight;
        const T* lastDrawable = nullptr;
        for (const T& item : _borrowed ? *_borrowed : _copy) {
            rest -= item.Weight();
            if (item.Weight() > 0) lastDrawable = &item;
            if (rest < 0) return item;
        }
        // The total was rounded up, and the draw fell into the sliver beyond the last item.
        if (!lastDrawable) throw std::logic_error("No item has a positive weight");
        return *lastDrawable;
    }

    void ResetRandomGenerator(std::optional<int> seed = std::nullopt) {
        _random = seed ? RandomGenerator(static_cast<std::uint64_t>(*seed)) : RandomGenerator();
    }

private:
    std::vector<T> _copy;
    const std::vector<T>* _borrowed = nullptr;
    float _totalWeight = 0;
    RandomGenerator _random;
};

}  // namespace fenwold
