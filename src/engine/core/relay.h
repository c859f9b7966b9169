#pragma once

#include <algorithm>
#include <list>

#include "engine/core/delegate.h"

namespace fenwold {

/// News for any number of listeners, heard from the last added to the first. Listeners may come and go during
/// a dispatch: one removed before its turn is skipped, and one added waits for the next dispatch.
template <class... Args>
class Relay {
public:
    using Listener = Delegate<void(Args...)>;

    /// False, and nothing added, if the listener is already there and duplicates are not allowed.
    bool AddListener(Listener listener, bool allowDuplicates = false) {
        return Add(_lasting, std::move(listener), allowDuplicates);
    }

    /// Heard once, after the lasting listeners.
    bool AddOnce(Listener listener, bool allowDuplicates = false) {
        return Add(_once, std::move(listener), allowDuplicates);
    }

    bool RemoveListener(const Listener& listener) {
        const auto entry = Find(_lasting, listener);
        if (entry == _lasting.end()) return false;
        entry->removed = true;
        Sweep();
        return true;
    }

    void RemoveAll() {
        for (Entry& entry : _lasting) entry.removed = true;
        for (Entry& entry : _once) entry.removed = true;
        Sweep();
    }

    void Dispatch(Args... args) {
        const DispatchScope scope(*this);
        const std::uint64_t newest = _added;
        for (Entries* entries : {&_lasting, &_once}) {
            for (auto entry = entries->end(); entry != entries->begin();) {
                --entry;
                if (entry->removed || entry->number > newest) continue;
                entry->removed = entries == &_once;
                entry->listener(args...);
            }
        }
    }

private:
    struct Entry {
        Listener listener;
        std::uint64_t number;
        bool removed = false;
    };
    // A list, so that an entry stays where it is while its listener runs and adds others.
    using Entries = std::list<Entry>;

    struct DispatchScope {
        explicit DispatchScope(Relay& dispatching) : relay(dispatching) { ++relay._dispatchDepth; }
        ~DispatchScope() {
            --relay._dispatchDepth;
            relay.Sweep();
        }
        Relay& relay;
    };

    static auto Find(Entries& entries, const Listener& listener) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& entry) { return !entry.removed && entry.listener == listener; });
    }

    bool Add(Entries& entries, Listener listener, bool allowDuplicates) {
        if (!allowDuplicates && Find(entries, listener) != entries.end()) return false;
        entries.push_back({std::move(listener), ++_added});
        return true;
    }

    void Sweep() {
        if (_dispatchDepth > 0) return;
        const auto isGone = [](const Entry& entry) { return entry.removed || !entry.listener; };
        _lasting.remove_if(isGone);
        _once.remove_if(isGone);
    }

    Entries _lasting;
    Entries _once;
    std::uint64_t _added = 0;
    int _dispatchDepth = 0;
};

}  // namespace fenwold
