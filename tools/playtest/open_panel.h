#pragma once

#include <string>

namespace fenwold::playtest {

/// Shows a panel that no screen opens. `number` is its argument, if it takes one. Throws for any other name.
/// False if the panel refuses, as the chest room does without three keys.
bool OpenPanel(const std::string& name, int number);

}  // namespace fenwold::playtest
