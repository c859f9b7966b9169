#pragma once

#include <string>

#include "engine/core/delegate.h"

namespace fenwold::sdk {

/// Push messages from the backend.
class Messaging {
public:
    /// Hears the sender, and a registration token or the text of a message.
    using Listener = Delegate<void(Messaging&, const std::string&)>;

    virtual ~Messaging() = default;

    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual void AddTokenListener(Listener listener) = 0;
    virtual void AddMessageListener(Listener listener) = 0;
};

}  // namespace fenwold::sdk
