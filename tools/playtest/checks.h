#pragma once

#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace fenwold::playtest {

// What a script can demand. Each throws, saying what it found instead.

void ExpectState(const std::string& pointer, const nlohmann::json& expected);
void ExpectStateBetween(const std::string& pointer, double least, double most);
void ExpectNotInState(const std::string& pointer);

/// `count` lines of the events file hold all the members of `pattern`, at any depth.
void ExpectEvents(const std::string& path, int count, const nlohmann::json& pattern);

/// Keeps the latest lines of the log, which still go to standard error.
class LogReader {
public:
    LogReader();
    ~LogReader();

    /// A line that holds `text` has been logged after the one that the last call found.
    void ExpectNext(const std::string& text);

private:
    std::deque<std::string> _lines;
};

}  // namespace fenwold::playtest
