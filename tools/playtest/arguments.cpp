/*
 * Takes a script line apart from the left. The constructor strips the comment and the outer
 * blanks, and each reader then removes its part from `_rest`, which stays trimmed so that empty
 * means the end. The readers build on one another, Count on Number on Word on Rest, so a missing
 * argument throws in one place.
 */
#include "playtest/arguments.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace fenwold::playtest {
namespace {

// The carriage return is here for scripts with Windows line ends, where getline leaves it on the
// line.
constexpr std::string_view kBlanks = " \t\r";

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && !quoted) return line.substr(0, i);
        if (line[i] == '"') quoted = !quoted;
        // Skips the escaped character, so the inner quote of "a\"#b" does not end the string and
        // its # is kept.
        if (line[i] == '\\') ++i;
    }
    return line;
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trimmed(WithoutComment(line))) {}

void Arguments::ExpectEnd() const {
    if (!AtEnd()) throw std::runtime_error("Unexpected argument: " + _rest);
}

std::string Arguments::Rest() {
    if (AtEnd()) throw std::runtime_error("An argument is missing");
    return std::exchange(_rest, "");
}

std::string Arguments::Word() {
    const std::string rest = Rest();
    const std::size_t end = std::min(rest.find_first_of(kBlanks), rest.size());
    // Rest has emptied `_rest`, so what follows the word is put back; after the last word that is
    // nothing.
    _rest = Trimmed(std::string_view(rest).substr(end));
    return rest.substr(0, end);
}

bool Arguments::Either(std::string_view first, std::string_view second) {
    const std::string word = Word();
    if (word != first && word != second)
        throw std::runtime_error(fmt::format("Expected {} or {}, not {}", first, second, word));
    return word == first;
}

double Arguments::Number() {
    const std::string word = Word();
    const char* const last = word.data() + word.size();
    double value = 0;
    // from_chars accepts a minus but no plus, so a leading plus is stepped over. It also reads
    // "inf" and "nan", and stops quietly at the x of "3x", hence the checks below.
    const auto [end, error] = std::from_chars(word.data() + word.starts_with('+'), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        throw std::runtime_error("Not a number: " + word);
    return value;
}

int Arguments::Count() {
    const double value = Number();
    const int count = TruncateToInt(value);
    // 2.5 truncates to 2, which differs, and is refused; 1e2 passes as 100.
    if (count < 0 || count != value) throw std::runtime_error(fmt::format("Not a count: {}", value));
    return count;
}

Vec2 Arguments::Place() {
    // A drag may leave the screen, but no pointer gets very far from it.
    constexpr double kFarthest = 100;
    const auto share = [&] { return static_cast<float>(std::clamp(Number(), -kFarthest, kFarthest)); };
    // Braces evaluate from left to right, so x is read before y; the arguments of a plain function
    // call would have no such order.
    return {share(), share()};
}

nlohmann::json Arguments::Json() {
    return nlohmann::json::parse(Rest());
}

}  // namespace fenwold::playtest
