/*
 * Connects the library to the attribution SDK: Initialize configures it, registers a listener
 * object and starts it, and the listener's callbacks write the answers to the SDK's log. Each call
 * goes through Sdk(), which dereferences the attribution pointer of the service registry, so that
 * pointer must be set before Initialize runs.
 */
#include "services/analytics/apps_flyer_service.h"

#include "engine/core/scene.h"
#include "sdk/services.h"
#include "services/analytics/user_counters.h"

namespace Zephrin::Analytics::Runtime::Appsflyer {
namespace {

fenwold::sdk::Attribution& Sdk() {
    return *fenwold::sdk::GetServices().attribution;
}

}  // namespace

void AppsFlyerObject::onConversionDataSuccess(const std::string& conversionData) {
    Sdk().WriteLog("didReceiveConversionData", conversionData);
    Sdk().ParseCallback(conversionData);
}

void AppsFlyerObject::onConversionDataFail(const std::string& error) {
    Sdk().WriteLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerObject::onAppOpenAttribution(const std::string& attributionData) {
    Sdk().WriteLog("onAppOpenAttribution", attributionData);
    Sdk().ParseCallback(attributionData);
}

void AppsFlyerObject::onAppOpenAttributionFailure(const std::string& error) {
    Sdk().WriteLog("onAppOpenAttributionFailure", error);
}

void AppsFlyerService::Initialize() const {
    Sdk().SetIsDebug(_isDebug);
    Sdk().InitSdk(_devKey, _appID, &CreateAppsflyerObject());
    // Set before StartSdk, so the id is in place when the SDK starts.
    // AnalyticService::LogServiceId reports the same id as zephrin_id.
    Sdk().SetCustomerUserId(UserId::UserIdController::UserId());
    Sdk().StartSdk();
}

std::string AppsFlyerService::AppsFlyerId() const {
    return Sdk().DeviceId();
}

AppsFlyerObject& AppsFlyerService::CreateAppsflyerObject() {
    // Each call creates another listener object, placed under the scene's persistent root and not
    // held by AppsFlyerService.
    return fenwold::Scene::PersistentRoot().CreateChild("AppsFlyerObject").Add<AppsFlyerObject>();
}

}  // namespace Zephrin::Analytics::Runtime::Appsflyer
