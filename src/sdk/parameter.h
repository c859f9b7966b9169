#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace fenwold::sdk {

/// A named value sent to a service.
struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double, bool> value;
};

using Parameters = std::vector<Parameter>;

}  // namespace fenwold::sdk
