#pragma once

#include <string>
#include <vector>

// The names of the leaderboard's made-up players. Asking for one when there are none throws.
namespace fenwold::Utils {

struct NamesList {
    std::vector<std::string> names;
};

/// Read from the configuration on first use and kept for the run; nothing if none is configured.
const NamesList* CurrentNamesList();

std::string GetRandomName();
/// The same name for the same rank, which is not negative.
std::string GetNameByRank(int rank);
/// From distinct places of the list; throws if it is too short.
std::vector<std::string> GetRandomNames(int nbNames);

}  // namespace fenwold::Utils
