/*
 * Compares what a script demands with the game's state, its events file and its log. The state
 * checks describe the state afresh at each call and look up a JSON pointer in it. LogReader
 * instead collects lines as they are logged, and uses them up as they are found.
 */
#include "playtest/checks.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "playtest/screen_reader.h"

namespace fenwold::playtest {
namespace {

using Json = nlohmann::json;

Json StateAt(const std::string& pointer) {
    const Json state = DescribeState();
    const Json::json_pointer path(pointer);
    if (!state.contains(path)) throw std::runtime_error("The state has nothing at " + pointer);
    return state.at(path);
}

// Objects may hold more than the pattern asks, but anything else must be equal: {"a": {"b": 1}}
// matches {"a": {"b": 1, "c": 2}}, while {"a": [1]} does not match {"a": [1, 2]}.
bool Matches(const Json& value, const Json& pattern) {
    if (!pattern.is_object()) return value == pattern;
    for (const auto& [key, wanted] : pattern.items()) {
        if (!value.contains(key) || !Matches(value.at(key), wanted)) return false;
    }
    return true;
}

}  // namespace

void ExpectState(const std::string& pointer, const Json& expected) {
    const Json found = StateAt(pointer);
    if (found != expected)
        throw std::runtime_error(fmt::format("{} is {}, not {}", pointer, found.dump(), expected.dump()));
}

void ExpectStateBetween(const std::string& pointer, double least, double most) {
    const Json found = StateAt(pointer);
    // A list or an object is judged by its size, so three fruits lie between 1 and 5. Text or null
    // throws in `get`.
    const double value = found.is_structured() ? static_cast<double>(found.size()) : found.get<double>();
    if (value < least || value > most) {
        throw std::runtime_error(fmt::format("{} is {}, not between {} and {}", pointer, value, least, most));
    }
}

void ExpectNotInState(const std::string& pointer) {
    if (Json(DescribeState()).contains(Json::json_pointer(pointer))) {
        throw std::runtime_error(fmt::format("{} is there: {}", pointer, StateAt(pointer).dump()));
    }
}

void ExpectEvents(const std::string& path, int count, const Json& pattern) {
    std::ifstream file(path);
    int found = 0;
    // A file that cannot be opened has no lines, so a demand for 0 events then passes.
    for (std::string line; std::getline(file, line);) found += Matches(Json::parse(line), pattern);
    if (found != count) throw std::runtime_error(fmt::format("{} events match, not {}", found, count));
}

LogReader::LogReader() {
    constexpr std::size_t kLinesKept = 5000;
    // The callback holds `this`, so the reader must stay in place while it is installed, and the
    // destructor has to take it off.
    Log::Redirect([this](Log::Level level, std::string_view line) {
        Log::WriteToConsole(level, line);
        _lines.emplace_back(line);
        if (_lines.size() > kLinesKept) _lines.pop_front();
    });
}

LogReader::~LogReader() {
    Log::Redirect(nullptr);
}

void LogReader::ExpectNext(const std::string& text) {
    const auto line =
        std::ranges::find_if(_lines, [&](const std::string& l) { return l.find(text) != std::string::npos; });
    if (line == _lines.end()) throw std::runtime_error("No further line of the log holds: " + text);
    // The lines passed over go too, so demands must come in the order of the log. A failed search
    // removes nothing.
    _lines.erase(_lines.begin(), line + 1);
}

}  // namespace fenwold::playtest
