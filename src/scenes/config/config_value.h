#pragma once

#include <climits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

namespace fenwold {

/// A value in a configuration file that knows where it stands. Whatever is wrong with it throws a
/// std::runtime_error such as "config/fruits.json: fruits[2].radius: must be a number from 0.1 to 4".
class ConfigValue {
public:
    /// The whole of the asset config/`fileName`.
    static ConfigValue Open(const std::string& fileName);

    /// A member that must be there.
    ConfigValue operator[](std::string_view name) const;
    /// Of a list that must have at least `least`.
    std::vector<ConfigValue> Items(std::size_t least = 1) const;

    int Int(int least, int most = INT_MAX) const;
    float Float(float least, float most) const;
    /// Not empty.
    std::string Text() const;
    /// The place, among `names`, of the text.
    std::size_t OneOf(std::span<const std::string_view> names) const;
    /// "#RRGGBB".
    Color Colour() const;
    /// The picture that the text names: "icons/coin" is art/icons/coin.svg.
    Sprite Picture() const;
    /// The sound that the text names: "claim" is sounds/claim.wav.
    AudioClip Sound() const;
    /// The value as JSON text.
    std::string Dump() const;

    void Require(bool holds, std::string_view reason) const;

private:
    ConfigValue(std::shared_ptr<const nlohmann::json> json, std::string file, std::string path);
    ConfigValue Child(const nlohmann::json& json, std::string path) const;
    [[noreturn]] void Fail(std::string_view reason) const;

    /// Shares the ownership of the whole file.
    std::shared_ptr<const nlohmann::json> _json;
    std::string _file;
    std::string _path;
};

}  // namespace fenwold
