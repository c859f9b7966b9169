/*
 * Builds the save text as one growing string. Write is overloaded by type, and the version for
 * records walks the member lists in save_members.h and calls back into Write for each value, so
 * nested records, lists and maps come out depth first.
 */
#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/data/save_members.h"
#include "game/data/save_text.h"

namespace fenwold {
namespace {

// By hand, because the JSON library would write 0.3f with seventeen digits.
class SaveWriter {
public:
    std::string text;

    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(int value) { text += std::to_string(value); }
    void Write(GameMode mode) { Write(static_cast<int>(mode)); }
    void Write(DateTime time) { Write(time.ToIsoString()); }

    void Write(float value) {
        // JSON has no form for NaN or infinity. On reading, null leaves a member at its default,
        // and a fruit that holds one is dropped.
        if (!std::isfinite(value)) {
            text += "null";
            return;
        }
        const std::string shortest = fmt::format("{}", value);
        text += shortest;
        // Keeps whole floats recognisable as floats: 1 becomes 1.0, while 0.5 and 1e+20 already
        // show it.
        if (shortest.find_first_of(".e") == std::string::npos) text += ".0";
    }

    void Write(const std::string& value) {
        // The dump adds the quotes and escapes. Invalid UTF-8 is replaced, since the library's
        // strict handling would throw in the middle of a save.
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void Write(const std::vector<FruitData>& fruits) {
        text += '[';
        for (const FruitData& fruit : fruits) {
            Separate();
            Write(fruit);
        }
        text += ']';
    }

    void Write(const std::map<std::string, int>& map) { WriteMap(map); }

    template <class Key, class Value>
    void Write(const SerializedDictionary<Key, Value>& map) {
        WriteMap(map);
    }

    template <class Record>
    void Write(const Record& record) {
        text += '{';
        VisitMembers(record, [this](const char* name, const auto& value) { WriteMember(name, value); });
        if constexpr (std::is_same_v<Record, UserData>) {
            WriteMember(kLevelMember, record.Level());
            WriteMember(kKeyCountMember, record.KeyCount());
        }
        text += '}';
    }

private:
    static std::string KeyText(int key) { return std::to_string(key); }
    static std::string KeyText(BoosterType key) { return std::string(ToString(key)); }
    static std::string KeyText(const std::string& key) { return key; }

    void Separate() {
        // A comma is needed unless a bracket was just opened. A string ending in "[" cannot
        // mislead this test, as its closing quote follows.
        if (text.back() != '{' && text.back() != '[') text += ',';
    }

    template <class Value>
    void WriteMember(const std::string& name, const Value& value) {
        Separate();
        Write(name);
        text += ':';
        Write(value);
    }

    template <class Map>
    void WriteMap(const Map& map) {
        text += '{';
        for (const auto& [key, value] : map) WriteMember(KeyText(key), value);
        text += '}';
    }
};

}  // namespace

std::string WriteSaveText(const GameData& data) {
    SaveWriter writer;
    writer.Write(data);
    return std::move(writer.text);
}

}  // namespace fenwold
