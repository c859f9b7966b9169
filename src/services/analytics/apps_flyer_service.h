#pragma once

#include <string>

#include "sdk/attribution.h"

namespace Zephrin::Analytics::Runtime::Appsflyer {

/// Hears the attribution service's answers. They are logged through the service and not used.
class AppsFlyerObject : public fenwold::sdk::ConversionListener {
public:
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
};

/// The library's bridge to the install-attribution service.
class AppsFlyerService {
public:
    AppsFlyerService(std::string devKey, std::string appID, bool isDebug)
        : _devKey(std::move(devKey)), _appID(std::move(appID)), _isDebug(isDebug) {}

    void Initialize() const;
    /// The id that the service gave this install.
    std::string AppsFlyerId() const;

private:
    static AppsFlyerObject& CreateAppsflyerObject();

    std::string _devKey;
    std::string _appID;
    bool _isDebug;
};

}  // namespace Zephrin::Analytics::Runtime::Appsflyer
