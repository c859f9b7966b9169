#pragma once

#include <vector>

namespace fenwold {

/// The ranks of the rows that the player passes on the climb from `currentRank` to `newRank`, top to bottom,
/// with two more at each end. A long climb lists only samples of its middle, and those may repeat a rank.
std::vector<int> ListedRanks(int currentRank, int newRank);

}  // namespace fenwold
