/*
 * Matches an asset's labels against wanted ones: the overload for alternatives asks the one for an
 * `AssetLabel`, which in turn asks the plain text overload about its texts.
 */
#include "studio/tooling.h"

#include <algorithm>

#include "studio/utils/strings.h"

namespace fenwold {

bool AssetLabelUtils::HasLabel(std::span<const std::string> labels, std::string_view label) {
    return std::ranges::any_of(labels,
                               [&](const std::string& own) { return Utils::EqualsIgnoreCase(own, label); });
}

// An `AssetLabel` with no texts matches any asset, because `all_of` over nothing is true.
bool AssetLabelUtils::HasLabel(std::span<const std::string> labels, const AssetLabel& label) {
    return std::ranges::all_of(label.labelArray,
                               [&](const std::string& text) { return HasLabel(labels, text); });
}

// An empty list of alternatives matches nothing.
bool AssetLabelUtils::HasLabel(std::span<const std::string> labels,
                               std::span<const AssetLabel> alternatives) {
    return std::ranges::any_of(alternatives,
                               [&](const AssetLabel& label) { return HasLabel(labels, label); });
}

}  // namespace fenwold
