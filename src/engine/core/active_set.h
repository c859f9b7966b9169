#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace fenwold {

/// The components of one kind that take part in a step of the frame. They join when enabled and leave when
/// disabled, which may happen in the middle of a walk.
template <class T>
class ActiveSet {
public:
    void Add(T* member) {
        if (_hasGaps && _walks == 0) CloseGaps();
        _members.push_back(member);
    }

    bool Contains(const T* member) const {
        return std::find(_members.begin(), _members.end(), member) != _members.end();
    }

    void Remove(T* member) {
        const auto place = std::find(_members.begin(), _members.end(), member);
        if (place == _members.end()) return;
        *place = nullptr;
        _hasGaps = true;
    }

    /// In the order of joining; one that joins during the walk waits for the next. Exceptions are logged.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (_hasGaps && _walks == 0) CloseGaps();
        ++_walks;
        const std::size_t count = _members.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (T* member = _members[i]) RunGuarded([&] { visit(*member); });
        }
        --_walks;
    }

private:
    void CloseGaps() {
        std::erase(_members, nullptr);
        _hasGaps = false;
    }

    std::vector<T*> _members;
    int _walks = 0;
    bool _hasGaps = false;
};

}  // namespace fenwold
