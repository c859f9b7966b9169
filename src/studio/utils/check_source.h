#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/delegate.h"
#include "studio/utils/collections.h"

namespace fenwold {

/// A gate that passes only when all of its predicates hold: `CheckSource<> canControl;`. A predicate whose
/// owner has been destroyed no longer has a say.
template <class... Args>
class CheckSource {
public:
    using Condition = Delegate<bool(Args...)>;

    void Add(const Condition& check) {
        RequireIdle();
        Utils::TryAdd(_checks, check);
    }

    void Remove(const Condition& check) {
        RequireIdle();
        Utils::Remove(_checks, check);
    }

    /// In the order added, up to the first that fails. Throws if a predicate changes the gate.
    bool Check(Args... args) const {
        const Walk walk(_walks);
        return std::ranges::all_of(_checks, [&](const Condition& check) { return !check || check(args...); });
    }

private:
    struct Walk {
        explicit Walk(int& walks) : count(++walks) {}
        ~Walk() { --count; }
        int& count;
    };

    void RequireIdle() const {
        if (_walks > 0) throw std::logic_error("A predicate may not change the gate that is checking it");
    }

    std::vector<Condition> _checks;
    mutable int _walks = 0;
};

}  // namespace fenwold
