#pragma once

#include <vector>

namespace fenwold {

/// Coin prizes to deal out in random order, each entry once.
class PrizePool {
public:
    explicit PrizePool(std::vector<int> values) : _left(std::move(values)) {}

    /// Throws std::out_of_range once none is left.
    int Draw();

private:
    std::vector<int> _left;
};

}  // namespace fenwold
