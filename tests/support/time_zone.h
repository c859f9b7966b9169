#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace fenwold {

/// Puts the device in a time zone, given as a POSIX rule such as "ICT-7", until the end of the scope.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        if (const char* before = std::getenv("TZ")) _before = before;
        setenv("TZ", rule, 1);
    }
    ~TimeZone() { _before ? setenv("TZ", _before->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> _before;
};

}  // namespace fenwold
