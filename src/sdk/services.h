#pragma once

#include <memory>

namespace fenwold::sdk {

class AdMediation;
class AnalyticsBackend;
class Attribution;
class Messaging;
class MobileAds;
class Notifications;
class RemoteConfig;
class StoreReview;

/// The outside services of one run. Each answers on a later frame and on the main thread, never inside the
/// call.
struct Services {
    std::shared_ptr<AnalyticsBackend> analytics;
    std::shared_ptr<RemoteConfig> remoteConfig;
    std::shared_ptr<Messaging> messaging;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<StoreReview> review;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<AdMediation> mediation;
    std::shared_ptr<MobileAds> mobileAds;
};

/// They last until the engine ends.
void InstallServices(Services services);
/// Throws if none have been installed for this run.
Services& GetServices();

}  // namespace fenwold::sdk
