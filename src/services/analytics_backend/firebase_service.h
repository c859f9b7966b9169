#pragma once

#include "sdk/analytics_backend.h"
#include "services/analytics/base_service_logger.h"

namespace Zephrin::Extensions::Firebase {

using namespace Analytics::Runtime;

/// Turns records into events of the analytics backend. Names and texts go out in lower case. A record whose
/// status, action or flow has no event throws std::out_of_range, and nothing is sent.
class FirebaseService : public BaseServiceLogger {
public:
    /// Called once the backend is known to be available, just before the start-up completes.
    fenwold::Action OnInitialized;

    fenwold::Task<> Initialize() override;
    fenwold::Task<ExtraParam> GetInstallId() override;
    void SubscribeProgress(const ProgressParam& progress, const ExtraParams& extras) override;
    void SubscribeResource(const ResourceParam& resource, const ExtraParams& extras) override;
    void SubscribeAds(const AdsParam& ad, const ExtraParams& extras) override;
    void SubscribeCustom(const CustomParam& custom) override;
    void SubscribeUserProperties(const UserProperty& property) override;
    void SubscribeTutorial(const TutorialParam& tutorial, const ExtraParams& extras) override;
    void SubscribeItem(const ItemParam& item, const ExtraParams& extras) override;
    void SetUserId(const std::string& userId) override;

private:
    static bool Continuation(const fenwold::Task<fenwold::sdk::DependencyStatus>& check);

    /// Sends `_parameters`, followed by the extras.
    void Send(const std::string& eventName, const ExtraParams& extras);
    void AddFromExtra(const ExtraParams& extras);
    void LogAdImpression(const AdsParam& ad, const ExtraParams& extras);

    fenwold::sdk::Parameters _parameters;
};

}  // namespace Zephrin::Extensions::Firebase
