#pragma once

#include <list>

#include "engine/core/delegate.h"

namespace fenwold {

/// What a scene wires to a button or an event while it is being built: calls that run in the order added.
/// Listeners that come and go during play belong on a `Relay`.
template <class... Args>
class Response {
public:
    void Add(Delegate<void(Args...)> call) { _calls.push_back(std::move(call)); }

    void Invoke(Args... args) const {
        for (const auto& call : _calls) call(args...);
    }

private:
    // A list, so that a call stays where it is while it runs and adds others.
    std::list<Delegate<void(Args...)>> _calls;
};

}  // namespace fenwold
