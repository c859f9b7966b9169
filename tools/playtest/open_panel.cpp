#include "playtest/open_panel.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace fenwold::playtest {

void OpenPanel(const std::string& name, int number) {
    static const std::map<std::string, std::function<void(int)>> kOpeners = {};
    const auto opener = kOpeners.find(name);
    if (opener == kOpeners.end())
        throw std::runtime_error(name + " is not one of the panels that no screen opens");
    opener->second(number);
}

}  // namespace fenwold::playtest
