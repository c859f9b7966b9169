#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace fenwold::playtest {

/// One line of a script, taken apart from the left. Whatever is missing or malformed throws.
class Arguments {
public:
    /// Drops the comment: all from the first `#` that is not inside double quotes.
    explicit Arguments(std::string_view line);

    bool AtEnd() const { return _rest.empty(); }
    void ExpectEnd() const;

    std::string Word();
    /// True for `first`, false for `second`.
    bool Either(std::string_view first, std::string_view second);
    double Number();
    int Count();
    Vec2 Place();
    /// These take all that is left.
    std::string Rest();
    nlohmann::json Json();

private:
    std::string _rest;
};

}  // namespace fenwold::playtest
