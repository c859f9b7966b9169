#pragma once

#include <optional>
#include <string>

#include "sdk/analytics_backend.h"
#include "studio/singleton.h"

namespace fenwold {

namespace sdk {
class Messaging;
}

/// Starts the online services: analytics at once, and the rest if and when its backend turns out to be there.
class GameServices : public Singleton<GameServices> {
public:
    std::optional<sdk::BackendApp> firebaseApp;
    /// The latest push-messaging registration token.
    std::string firebaseMesssageToken;

    /// Returns without waiting.
    void Init();
    bool FirebaseInited() const { return _firebaseInited && firebaseApp; }

    /// Starts the attribution service without the analytics library, on the host that the environment
    /// variable FENWOLD_ATTRIBUTION_HOST names.
    void InitAppsFlyer();

    void OnTokenReceived(sdk::Messaging& /*sender*/, const std::string& token) {
        firebaseMesssageToken = token;
    }
    void OnMessageReceived(sdk::Messaging& /*sender*/, const std::string& /*message*/) {}

private:
    void SetupFirebase();

    bool _firebaseInited = false;
};

}  // namespace fenwold
