#pragma once

#include <vector>

#include "engine/core/delegate.h"

namespace fenwold {

/// What a scene wires to a button or an event while it is being built: calls that run in the order added.
/// Listeners that come and go during play belong on a `Relay`.
template <class... Args>
class Response {
public:
    void Add(Delegate<void(Args...)> call) { _calls.push_back(std::move(call)); }

    void Invoke(Args... args) const {
        for (std::size_t i = 0; i < _calls.size(); ++i) _calls[i](args...);
    }

private:
    std::vector<Delegate<void(Args...)>> _calls;
};

}  // namespace fenwold
