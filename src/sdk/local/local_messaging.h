#pragma once

#include "sdk/messaging.h"

namespace fenwold::sdk {

/// Hands out a registration token. No server stands behind it, so no message ever comes.
class LocalMessaging : public Messaging, public Object {
public:
    void SetTokenRegistrationOnInitEnabled(bool enabled) override;
    void AddTokenListener(Listener listener) override;
    void AddMessageListener(Listener listener) override;

private:
    bool _registersToken = false;
};

}  // namespace fenwold::sdk
