#pragma once

namespace fenwold {

/// What a `RandomWeightedPicker` draws.
class IWeighted {
public:
    virtual float Weight() const = 0;

protected:
    ~IWeighted() = default;
};

}  // namespace fenwold
