#pragma once

#include <optional>
#include <string>

namespace fenwold {

/// Texts, integers and floats by key, kept in prefs.json. Changes reach the disk at the next `Save`, and when
/// the game is paused or quits. Reading a key that is missing or holds another kind gives the fallback.
class Preferences {
public:
    static bool HasKey(const std::string& key);

    /// Nothing if the key is missing or does not hold a text.
    static std::optional<std::string> TryGetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);

    /// Moves a value that its reader cannot use to a key of its own, "<key>.unreadable" or a numbered form of
    /// that, and answers the new key.
    static std::string KeepAside(const std::string& key);

    /// Replaces the file atomically if anything has changed. On failure it logs an error and answers false;
    /// the old file stays whole and the next call tries again.
    static bool Save();

private:
    friend class Engine;
    static void Load(std::string path);
};

}  // namespace fenwold
