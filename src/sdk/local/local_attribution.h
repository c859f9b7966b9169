/*
 * Declares an attribution service that records what it is sent and answers a start through the
 * listener given at initialization.
 */
#pragma once

#include "sdk/attribution.h"

namespace fenwold::sdk {

/// Reports every install as organic. It needs no developer key, and keeps none.
class LocalAttribution : public Attribution {
public:
    void SetIsDebug(bool isDebug) override;
    void SetHost(const std::string& prefix, const std::string& domain) override;
    void InitSdk(const std::string& devKey, const std::string& appId,
                 Ref<ConversionListener> listener) override;
    void SetCustomerUserId(const std::string& userId) override;
    void StartSdk() override;
    std::string DeviceId() const override;
    void WriteLog(const std::string& tag, const std::string& text) override;
    // Gives an empty map for text that is not a JSON object, and does not throw on malformed text.
    std::map<std::string, std::string> ParseCallback(const std::string& text) const override;
    void StartAdRevenue(const std::vector<std::string>& revenueTypes) override;
    void LogAdRevenue(const AdRevenue& entry) override;

private:
    // Empty until InitSdk, and replaced by each later call to it.
    Ref<ConversionListener> _listener;
};

}  // namespace fenwold::sdk
