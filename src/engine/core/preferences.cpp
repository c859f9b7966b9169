/*
 * Holds the preferences in memory as one JSON object and writes them out only when something has
 * changed. Loading fills the store, the setters go through one function that tracks changes, and
 * saving replaces the whole file. If the file was wholly or partly unreadable, the original is
 * renamed before anything is written in its place.
 */
#include "engine/core/preferences.h"

#include <cfloat>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/reset_after_run.h"

namespace fenwold {
namespace {

using Json = nlohmann::json;

struct Store {
    std::string path;
    Json values = Json::object();
    bool changed = false;
    bool fileIsUnreadable = false;
} store;
// Copies the empty store now and puts it back after each run; it must stay below `store`.
const ResetAfterRun kReset(store);

const Json& ValueOf(const std::string& key) {
    // A null value, which is neither text nor number, so the getters take their fallback without a
    // separate test for a missing key.
    static const Json kMissing;
    const auto value = store.values.find(key);
    return value == store.values.end() ? kMissing : *value;
}

void Set(const std::string& key, Json value) {
    Json& stored = store.values[key];
    // JSON compares 2 and 2.0 as equal, so the kind is compared too: replacing integer 2 with
    // float 2.0 counts as a change. A new key starts as null and so differs from any text or
    // number.
    store.changed |= stored != value || stored.is_number_float() != value.is_number_float();
    stored = std::move(value);
}

Json ReadValues(const std::string& path) {
    // Malformed text throws here; `Load` catches it before the store's values are assigned, so
    // they stay as they were.
    Json values = Json::parse(Files::Read(path));
    if (!values.is_object()) throw std::runtime_error("it does not hold a JSON object");
    return values;
}

// One odd entry must not cost the player the save that stands beside it.
bool DropOddValues(Json& values) {
    const auto isOdd = [](const auto& entry) {
        // Booleans, nulls, arrays and nested objects are dropped, as no getter reads them.
        return !entry.second.is_string() && !entry.second.is_number();
    };
    return std::erase_if(values.get_ref<Json::object_t&>(), isOdd) > 0;
}

// Whatever is in that file may be somebody's only save, so nothing is written until it is out of the way.
void MoveUnreadableFileAside() {
    if (!store.fileIsUnreadable) return;
    if (Files::Exists(store.path)) {
        const std::string name = Files::UnusedName(store.path + ".unreadable");
        Files::Rename(store.path, name);
        Log::Warning("The unreadable preferences are kept as {}", name);
    }
    // Reached only once the rename is done. If it throws, the flag stays set and the next `Save`
    // tries again before writing.
    store.fileIsUnreadable = false;
}

}  // namespace

void Preferences::Load(std::string path) {
    store.path = std::move(path);
    if (!Files::Exists(store.path)) return;
    try {
        store.values = ReadValues(store.path);
        if (!DropOddValues(store.values)) return;
        Log::Error("Part of {} is unreadable: only its texts and numbers are used", store.path);
    } catch (const std::exception& error) {
        Log::Error("Starting with empty preferences, because {} is unreadable: {}", store.path, error.what());
    }
    // Only a damaged file gets this far. Both marks are needed: one moves the original aside, the
    // other makes `Save` write even though no setter has run.
    store.fileIsUnreadable = true;
    store.changed = true;
    Save();
}

bool Preferences::Save() {
    if (!store.changed) return true;
    try {
        if (store.path.empty()) throw std::logic_error("no engine is running");
        MoveUnreadableFileAside();
        // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw
        // and block the save.
        Files::Replace(store.path, store.values.dump(1, ' ', false, Json::error_handler_t::replace) + "\n");
    } catch (const std::exception& error) {
        Log::Error("The game could not be saved: {}", error.what());
        return false;
    }
    // Cleared only after the file is replaced, so a failed save is retried by the next call.
    store.changed = false;
    return true;
}

bool Preferences::HasKey(const std::string& key) {
    return store.values.contains(key);
}

std::string Preferences::KeepAside(const std::string& key) {
    std::string aside = key + ".unreadable";
    // Finds a free name: if "hero.unreadable" is taken, "hero" goes to "hero.unreadable.2", then
    // ".3".
    for (int number = 2; HasKey(aside); ++number) aside = fmt::format("{}.unreadable.{}", key, number);
    // The new key makes `Set` mark the store as changed, which covers the erasure below as well.
    if (HasKey(key)) Set(aside, ValueOf(key));
    store.values.erase(key);
    return aside;
}

std::optional<std::string> Preferences::TryGetString(const std::string& key) {
    const Json& value = ValueOf(key);
    if (!value.is_string()) return {};
    return value.get<std::string>();
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return TryGetString(key).value_or(fallback);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json& value = ValueOf(key);
    // Goes through double so that a large integer stops at the limit: 3000000000 reads as
    // 2147483647. A stored 2.0 is not an integer and gives the fallback.
    return value.is_number_integer() ? TruncateToInt(value.get<double>()) : fallback;
}

// Any number will do: a tool that rewrites the file may well turn 2.0 into 2.
float Preferences::GetFloat(const std::string& key, float fallback) {
    const Json& value = ValueOf(key);
    if (!value.is_number()) return fallback;
    // Clamped first, because converting a double beyond float's range is undefined; 1e300 reads as
    // `FLT_MAX`.
    return static_cast<float>(std::clamp<double>(value.get<double>(), -FLT_MAX, FLT_MAX));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    // JSON has no infinity and no not-a-number.
    const float finite = std::isnan(value) ? 0 : std::clamp(value, -FLT_MAX, FLT_MAX);
    // By way of its shortest text, so that 0.3f is stored as 0.3 and not with seventeen digits.
    Set(key, Json::parse(fmt::format("{}", finite)).get<double>());
}

}  // namespace fenwold
