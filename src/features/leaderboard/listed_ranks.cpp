/*
 * Builds the list in three parts: the new rank with its neighbours, the middle, and the old rank
 * with its neighbours. From 10 to 7 it gives 5 to 12 without gaps; after a loss of points the
 * middle is empty.
 */
#include "features/leaderboard/listed_ranks.h"

#include "engine/core/math.h"

namespace fenwold {
namespace {

constexpr int kNeighbours = 2;
constexpr int kShortestSampledClimb = 16;
constexpr int kSamples = 10;

}  // namespace

std::vector<int> ListedRanks(int currentRank, int newRank) {
    std::vector<int> ranks;
    const auto addAround = [&](int rank, int first, int last) {
        for (int step = first; step <= last; ++step) ranks.push_back(SaturatingAdd(rank, step));
    };

    const int climb = currentRank - newRank;
    addAround(newRank, -kNeighbours, -1);
    if (climb < kShortestSampledClimb) {
        addAround(newRank, 0, climb);
    } else {
        addAround(newRank, 0, kNeighbours);
        // From 120 to 10 the samples are 10, 20 and so on to 100. The 64-bit counter keeps the
        // product from overflowing.
        for (std::int64_t sample = 0; sample < kSamples; ++sample)
            ranks.push_back(newRank + RoundToInt(static_cast<float>(sample * climb) / (kSamples + 1)));
        addAround(currentRank, -kNeighbours, 0);
    }
    addAround(currentRank, 1, kNeighbours);
    return ranks;
}

}  // namespace fenwold
