/*
 * Supplies made-up player names, at random or by rank, from a list parsed out of the
 * configuration. Each getter goes through `CurrentNamesList`, which fills the shared `_namesList`
 * on first success and hands out a pointer into it.
 */
#include "studio/utils/bot_names.h"

#include <nlohmann/json.hpp>

#include "game/config/config_manager.h"
#include "studio/utils/random_picks.h"

namespace fenwold::Utils {
namespace {

std::optional<NamesList> _namesList;
const ResetAfterRun kReset(_namesList);

const std::vector<std::string>& RequiredNames() {
    const NamesList* list = CurrentNamesList();
    if (!list || list->names.empty()) throw std::logic_error("No bot names are configured");
    return list->names;
}

}  // namespace

const NamesList* CurrentNamesList() {
    if (!_namesList) {
        const auto& text = ConfigManager::Instance()->gameCfg.extraFeatureConfig.nameList;
        // Nothing is stored here, so the next call looks at the configuration again.
        if (!text) return nullptr;
        // JSON without "names" gives an empty list, which is kept; malformed JSON throws and
        // leaves the list unset.
        _namesList = NamesList{nlohmann::json::parse(*text).value("names", std::vector<std::string>())};
    }
    return &*_namesList;
}

std::string GetRandomName() {
    return GetRandom(RequiredNames());
}

std::string GetNameByRank(int rank) {
    if (rank < 0) throw std::out_of_range("A rank cannot be negative");
    const std::vector<std::string>& names = RequiredNames();
    // Ranks past the end wrap round: with 5 names, rank 7 gets index 2.
    return names[static_cast<std::size_t>(rank) % names.size()];
}

std::vector<std::string> GetRandomNames(int nbNames) {
    const NamesList* list = CurrentNamesList();
    // A copy, since drawing removes names from it.
    std::vector<std::string> left = list ? list->names : std::vector<std::string>();
    if (std::ssize(left) < nbNames) {
        throw std::invalid_argument("Asking for more random names than there actually are!");
    }
    std::vector<std::string> drawn;
    while (std::ssize(drawn) < nbNames) {
        const auto name = left.begin() + Random::Range(0, static_cast<int>(left.size()));
        drawn.push_back(std::move(*name));
        left.erase(name);
    }
    return drawn;
}

}  // namespace fenwold::Utils
