#pragma once

#include <string>

namespace fenwold::playtest {

/// Shows a panel that no screen opens. `number` is its argument, if it takes one. Throws for any other name,
/// and if the panel refuses.
void OpenPanel(const std::string& name, int number);

}  // namespace fenwold::playtest
