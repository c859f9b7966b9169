#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "sdk/parameter.h"

namespace fenwold::sdk {

/// The scene object on which the attribution service reports where an install or an app opening came from.
class ConversionListener : public Component {
public:
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    Parameters additionalParameters;
};

/// Ties installs and ad revenue to the campaigns that brought them.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void SetHost(const std::string& prefix, const std::string& domain) = 0;
    /// `devKey` is a secret: never log it or write it to a file.
    virtual void InitSdk(const std::string& devKey, const std::string& appId,
                         Ref<ConversionListener> listener) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void StartSdk() = 0;
    virtual std::string DeviceId() const = 0;

    virtual void WriteLog(const std::string& tag, const std::string& text) = 0;
    /// Empty for a text that it cannot read.
    virtual std::map<std::string, std::string> ParseCallback(const std::string& text) const = 0;

    virtual void StartAdRevenue(const std::vector<std::string>& revenueTypes) = 0;
    virtual void LogAdRevenue(const AdRevenue& entry) = 0;
};

}  // namespace fenwold::sdk
