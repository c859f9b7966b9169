/*
 * Turns save text back into a document in two stages: the JSON library builds a tree, then
 * SaveReader walks the lists in save_members.h and looks for each name in it. A fresh GameData
 * supplies the defaults, and a Read overload chosen by the member's type replaces those that the
 * text does hold. A value of the wrong kind throws std::runtime_error naming the member, which
 * ends the whole read. The level is held back until everything has been read.
 */
#include <strings.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/data/save_members.h"
#include "game/data/save_text.h"

namespace fenwold {
namespace {

// Unlike the ordered kind, this one parses and frees any depth of nesting without recursion.
using Json = nlohmann::json;

// Both are far beyond anything that a box can hold, and well short of what would choke the physics.
constexpr std::size_t kMostFruits = 500;
constexpr float kFarthestCoordinate = 1000;

// The sizes must match first: strncasecmp looks at name.size() characters only, so "scoreX" would
// otherwise pass for "score".
bool SameName(const std::string& stored, std::string_view name) {
    return stored.size() == name.size() && strncasecmp(stored.c_str(), name.data(), name.size()) == 0;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test turns away "12a"
    // rather than reading it as 12.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// JSON allows numbers beyond the range of a double, and the parser does not. No member can hold one anyway.
std::string WithoutOverflowingNumbers(std::string_view text) {
    std::string result;
    bool inString = false;
    for (std::size_t at = 0; at < text.size();) {
        // An escaped character is taken together with its backslash, so that an escaped quote does
        // not end the string.
        std::size_t length = inString && text[at] == '\\' ? 2 : 1;
        const bool isNumber = !inString && text[at] >= '0' && text[at] <= '9';
        // Takes the whole run of number characters at once. A leading minus has already been
        // copied on its own, so -1e999 becomes -1e308. When the number ends the text, npos is cut
        // down to the text's size.
        if (isNumber) length = std::min(text.find_first_not_of("0123456789.eE+-", at), text.size()) - at;
        if (text[at] == '"') inString = !inString;
        const std::string_view piece = text.substr(at, length);
        const bool overflows = isNumber && std::isinf(std::strtod(std::string(piece).c_str(), nullptr));
        result += overflows ? "1e308" : piece;
        at += length;
    }
    return result;
}

Json Parse(std::string_view text) {
    try {
        return Json::parse(WithoutOverflowingNumbers(text));
    } catch (const Json::exception&) {
        // The parser's own message quotes the text, which may be of any length and hold any bytes.
        throw std::runtime_error("it is not JSON");
    }
}

class SaveReader {
public:
    /// Setting it reports it, which must wait until the whole text has proved sound.
    std::optional<int> level;

    template <class Record>
    void Read(const Json& json, Record& record) {
        Require(json.is_object(), "an object");
        VisitMembers(record, [&](const char* name, auto& member) { ReadMember(json, name, member); });
        if constexpr (std::is_same_v<Record, UserData>) {
            ReadMember(json, kLevelMember, level);
            int keyCount = 0;
            ReadMember(json, kKeyCountMember, keyCount);
            record.SetKeyCount(keyCount);
        }
    }

private:
    void Require(bool holds, const char* kind) const {
        if (!holds) throw std::runtime_error(fmt::format("{} is not {}", _member, kind));
    }

    template <class Value>
    void ReadMember(const Json& object, const char* name, Value& value) {
        // Goes through all the keys rather than looking one up, since matching ignores case. If
        // two keys differ only in case, both are read in turn: for a plain value the later one
        // wins, while lists and maps gather the entries of both.
        for (const auto& [key, stored] : object.items()) {
            if (!SameName(key, name) || stored.is_null()) continue;
            // The old name is put back after the nested read, so that an error names the innermost
            // member being read, as in "playCount is not a whole number".
            const char* outer = std::exchange(_member, name);
            Read(stored, value);
            _member = outer;
        }
    }

    void Read(const Json& json, bool& value) {
        Require(json.is_boolean(), "true or false");
        value = json.get<bool>();
    }

    void Read(const Json& json, int& value) {
        // Accepts 5 and 5.0 but not 5.5, which truncates to 5 and so differs from itself.
        Require(json.is_number() && std::trunc(json.get<double>()) == json.get<double>(), "a whole number");
        value = TruncateToInt(json.get<double>());
    }

    void Read(const Json& json, std::optional<int>& value) { Read(json, value.emplace()); }

    void Read(const Json& json, GameMode& mode) {
        int number = 0;
        Read(json, number);
        mode = static_cast<GameMode>(number);
    }

    void Read(const Json& json, float& value) {
        // 1e39, say, is past FLT_MAX and leaves the member as it was instead of failing the load.
        if (!IsNotFinite(json)) {
            Require(json.is_number(), "a number");
            value = json.get<float>();
        }
    }

    void Read(const Json& json, std::string& value) {
        Require(json.is_string(), "a text");
        value = json.get<std::string>();
    }

    void Read(const Json& json, DateTime& value) {
        const auto time = json.is_string() ? DateTime::Parse(json.get<std::string>()) : std::nullopt;
        Require(time.has_value(), "a date");
        // One without a zone is a local time, and is written back as such. "Never" has no zone.
        const bool lacksZone = time->Kind() == DateTimeKind::Unspecified && *time != DateTime::MinValue();
        value = lacksZone ? time->ToUniversalTime().ToLocalTime() : *time;
    }

    void Read(const Json& json, std::map<std::string, int>& map) {
        ForEachEntry(json, [&](const std::string& key, const Json& value) { Read(value, map[key]); });
    }

    void Read(const Json& json, SerializedDictionary<int, LevelWinRateData>& map) {
        ForEachEntry(json, [&](const std::string& key, const Json& value) {
            const std::optional<int> number = ParseInt(key);
            Require(number.has_value(), "keyed by level numbers");
            Read(value, map[*number]);
        });
    }

    void Read(const Json& json, SerializedDictionary<BoosterType, int>& map) {
        // The outer loop runs over the known boosters, so a key that names none of them is passed
        // over without an error.
        for (const BoosterType type : kBoosterTypes) {
            ForEachEntry(json, [&](const std::string& key, const Json& value) {
                if (SameName(key, ToString(type))) Read(value, map[type]);
            });
        }
    }

    void Read(const Json& json, std::vector<FruitData>& fruits) {
        Require(json.is_array(), "a list");
        std::size_t skipped = 0;
        for (const Json& stored : json) {
            FruitData fruit(0, {}, {0, 0, 0, 0});
            if (!stored.is_null()) Read(stored, fruit);
            // The limit counts fruits kept, so of 600 usable ones the first 500 stay and 100 are
            // counted as skipped.
            if (fruits.size() < kMostFruits && IsUsable(stored, fruit)) {
                fruits.push_back(fruit);
            } else {
                ++skipped;
            }
        }
        if (skipped > 0) Log::Warning("Skipped {} stored fruit(s) that no box could hold", skipped);
    }

    template <class Visit>
    void ForEachEntry(const Json& json, Visit visit) {
        Require(json.is_object(), "an object");
        for (const auto& [key, value] : json.items()) {
            if (!value.is_null()) visit(key, value);
        }
    }

    // In any of the forms that JSON writers give such a value.
    static bool IsNotFinite(const Json& json) {
        if (json.is_number()) return std::abs(json.get<double>()) > FLT_MAX;
        return json.is_null() || json == "NaN" || json == "Infinity" || json == "-Infinity";
    }

    // Checks both the parsed fruit and the raw entry. Read leaves a null or non-finite float at
    // its starting 0, which would pass the range test, so the stored values have to be looked at
    // too. A member that is absent altogether does not rule the fruit out.
    static bool IsUsable(const Json& stored, const FruitData& fruit) {
        bool usable = !stored.is_null();
        VisitMembers(fruit, [&](const char* name, auto value) {
            usable &= std::abs(static_cast<float>(value)) <= kFarthestCoordinate;
            for (const auto& [key, member] : stored.items())
                usable &= !SameName(key, name) || !IsNotFinite(member);
        });
        return usable;
    }

    // Until a member is entered, an error speaks of the whole text: "the document is not an
    // object".
    const char* _member = "the document";
};

}  // namespace

std::optional<GameData> ReadSaveText(std::string_view text) {
    // Blank text has to be caught before parsing, because the parser would reject it as invalid
    // JSON.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
    const Json json = Parse(text);
    if (json.is_null()) return {};

    GameData data;
    SaveReader reader;
    reader.Read(json, data);
    if (reader.level) data.user.SetLevel(*reader.level);
    return data;
}

}  // namespace fenwold
