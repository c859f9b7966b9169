#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "playtest/arguments.h"
#include "playtest/checks.h"
#include "playtest/driver.h"

namespace fenwold::playtest {

/// One command being carried out. It fails by throwing.
struct Call {
    Driver& driver;
    LogReader& log;
    Arguments args;
    /// A command may add members of its own.
    nlohmann::ordered_json answer = {{"ok", true}};
    enum class Then { GoOn, Quit, Kill, Fail } then = Then::GoOn;
};

/// Every command by its name. tests/play/README.md describes them.
const std::map<std::string, std::function<void(Call&)>>& Commands();

}  // namespace fenwold::playtest
