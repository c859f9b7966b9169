#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace fenwold {

/// A hash map that is walked in the order of insertion, and that an asset can store as two parallel lists.
/// Adding an entry leaves references to the others valid.
template <class Key, class Value>
class SerializedDictionary {
public:
    using Entry = std::pair<Key, Value>;

    SerializedDictionary() = default;
    SerializedDictionary(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    static SerializedDictionary FromLists(std::vector<Key> keyData, std::vector<Value> valueData) {
        SerializedDictionary map;
        map._keyData = std::move(keyData);
        map._valueData = std::move(valueData);
        map.OnAfterDeserialize();
        return map;
    }

    /// Adds the key, with a default value, if it is new.
    Value& operator[](const Key& key) {
        const auto [place, isNew] = _places.try_emplace(key, _entries.size());
        if (isNew) _entries.emplace_back(key, Value());
        return _entries[place->second].second;
    }

    /// Throws std::out_of_range for a key that is missing.
    Value& at(const Key& key) { return _entries[_places.at(key)].second; }
    const Value& at(const Key& key) const { return _entries[_places.at(key)].second; }
    /// Nothing for a key that is missing.
    Value* TryGet(const Key& key) { return contains(key) ? &at(key) : nullptr; }
    const Value* TryGet(const Key& key) const { return contains(key) ? &at(key) : nullptr; }

    bool contains(const Key& key) const { return _places.contains(key); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool erase(const Key& key) {
        const auto removed = _places.extract(key);
        if (!removed) return false;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
        for (auto& [other, place] : _places) {
            if (place > removed.mapped()) --place;
        }
        return true;
    }

    void clear() {
        _entries.clear();
        _places.clear();
    }

    /// The lists as of the last `OnBeforeSerialize`, or as they were stored.
    const std::vector<Key>& KeyData() const { return _keyData; }
    const std::vector<Value>& ValueData() const { return _valueData; }

    void OnBeforeSerialize() {
        _keyData.clear();
        _valueData.clear();
        for (const auto& [key, value] : _entries) {
            _keyData.push_back(key);
            _valueData.push_back(value);
        }
    }

    /// Up to the end of the shorter list. A key listed twice keeps its first place and its last value.
    void OnAfterDeserialize() {
        clear();
        for (std::size_t i = 0; i < std::min(_keyData.size(), _valueData.size()); ++i) {
            (*this)[_keyData[i]] = _valueData[i];
        }
    }

private:
    std::vector<Key> _keyData;
    std::vector<Value> _valueData;
    std::deque<Entry> _entries;
    std::unordered_map<Key, std::size_t> _places;
};

}  // namespace fenwold
