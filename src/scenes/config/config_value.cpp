/*
 * Reads values out of a parsed JSON file and reports a bad one with its file and its path. Open
 * parses the file, indexing and Items step into it and lengthen the path, and the typed readers
 * check a value before they convert it. The values taken from one file all share its parsed
 * document.
 */
#include "scenes/config/config_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"

namespace fenwold {

using Json = nlohmann::json;

ConfigValue::ConfigValue(std::shared_ptr<const Json> json, std::string file, std::string path)
    : _json(std::move(json)), _file(std::move(file)), _path(std::move(path)) {}

ConfigValue ConfigValue::Open(const std::string& fileName) {
    const std::string file = "config/" + fileName;
    try {
        return {std::make_shared<const Json>(Json::parse(Assets::Read(file))), file, ""};
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("{}: is not JSON: {}", file, error.what()));
    }
}

ConfigValue ConfigValue::Child(const Json& json, std::string path) const {
    // Points at the member but shares the ownership of the root, so an item stays valid after the
    // value it was taken from is gone.
    return {{_json, &json}, _file, std::move(path)};
}

void ConfigValue::Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("{}: {}{}{}", _file, _path, _path.empty() ? "" : ": ", reason));
}

void ConfigValue::Require(bool holds, std::string_view reason) const {
    if (!holds) Fail(reason);
}

ConfigValue ConfigValue::operator[](std::string_view name) const {
    // Checked first, so that a value of the wrong kind is reported at its own path and not as a
    // missing member.
    Require(_json->is_object(), "must be an object");
    const std::string path = fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", name);
    const auto member = _json->find(name);
    // The parent stands in for the absent member, just to report it under the path that it would
    // have had.
    if (member == _json->end()) Child(*_json, path).Fail("is missing");
    return Child(*member, path);
}

std::vector<ConfigValue> ConfigValue::Items(std::size_t least) const {
    Require(_json->is_array() && _json->size() >= least, fmt::format("must be a list of at least {}", least));
    std::vector<ConfigValue> items;
    for (const Json& item : *_json) items.push_back(Child(item, fmt::format("{}[{}]", _path, items.size())));
    return items;
}

int ConfigValue::Int(int least, int most) const {
    // Compared as double, which holds each int exactly: 3000000000 is seen to be above INT_MAX,
    // while converting it to int first would lose its value. A number written as 2.0 does not
    // count as whole.
    if (!_json->is_number_integer() || _json->get<double>() < least || _json->get<double>() > most) {
        Fail(fmt::format("must be a whole number from {} to {}", least, most));
    }
    return _json->get<int>();
}

float ConfigValue::Float(float least, float most) const {
    // The size is checked as double, before a huge number is narrowed to float. `least` is
    // compared as float, because the 0.1 of a file is slightly below 0.1f as a double and would
    // fail a range that starts there.
    if (!_json->is_number() || _json->get<double>() > most || _json->get<double>() < -most ||
        _json->get<float>() < least) {
        Fail(fmt::format("must be a number from {} to {}", least, most));
    }
    return _json->get<float>();
}

std::string ConfigValue::Text() const {
    Require(_json->is_string() && !_json->get_ref<const std::string&>().empty(),
            "must be a text that is not empty");
    return _json->get<std::string>();
}

std::size_t ConfigValue::OneOf(std::span<const std::string_view> names) const {
    const auto name = std::ranges::find(names, Text());
    if (name == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return name - names.begin();
}

Color ConfigValue::Colour() const {
    const std::string text = Text();
    // With the length and the digits checked here, stoul below has six hexadecimal digits to read
    // and cannot throw.
    Require(text.size() == 7 && text[0] == '#' &&
                text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos,
            "must be a colour such as #F5821F");
    return Color::Hex(std::stoul(text.substr(1), nullptr, 16));
}

Sprite ConfigValue::Picture() const {
    const std::string name = Text();
    try {
        return Sprite::Load(name);
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

AudioClip ConfigValue::Sound() const {
    const std::string name = Text();
    try {
        return AudioClip::Load("sounds/" + name + ".wav");
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

std::string ConfigValue::Dump() const {
    return _json->dump();
}

}  // namespace fenwold
