#pragma once

#include "studio/utils/serialized_dictionary.h"

namespace fenwold {

/// The setting of the greatest threshold that the combo has reached, if it has reached one.
template <class Setting>
const Setting* SettingForCombo(const SerializedDictionary<int, Setting>& settings, int combo) {
    const Setting* found = nullptr;
    int reached = 0;
    for (const auto& [threshold, setting] : settings) {
        if (threshold > combo || (found && threshold < reached)) continue;
        reached = threshold;
        found = &setting;
    }
    return found;
}

}  // namespace fenwold
