/*
 * Formats each record with its ToString overload and writes it to the log at info level. It keeps
 * no state of its own, and the inherited Initialize completes at once. During start-up its lines
 * begin with the user id, followed by the user properties and then the session event.
 */
#include "services/analytics/default_service.h"

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace Zephrin::Analytics::Runtime {

using fenwold::Log;

fenwold::Task<ExtraParam> DefaultService::GetInstallId() {
    // The task is already completed, so LogServiceId need not wait a frame for this answer.
    return fenwold::Task<ExtraParam>::FromResult(
        {"unity_device_unique_Id", fenwold::Device::UniqueIdentifier()});
}

void DefaultService::SubscribeProgress(const ProgressParam& progressParam, const ExtraParams&) {
    Log::Info("Zephrin Log Progress: {}", ToString(progressParam));
}

void DefaultService::SubscribeResource(const ResourceParam& resourceParam, const ExtraParams&) {
    Log::Info("Zephrin Log Resource: {}", ToString(resourceParam));
}

void DefaultService::SubscribeAds(const AdsParam& adsParam, const ExtraParams&) {
    Log::Info("Zephrin Log Ads: {}", ToString(adsParam));
}

void DefaultService::SubscribeCustom(const CustomParam& customParam) {
    Log::Info("Zephrin Log First: {}", ToString(customParam));
}

void DefaultService::SubscribeUserProperties(const UserProperty& tuple) {
    // A level reach of 12 prints as "Zephrin Set User Properties: level_reach - 12".
    Log::Info("Zephrin Set User Properties: {} - {}", tuple.first, tuple.second);
}

void DefaultService::SubscribeTutorial(const TutorialParam& tutorialParam, const ExtraParams&) {
    Log::Info("Zephrin Log Tutorial: {}", ToString(tutorialParam));
}

void DefaultService::SubscribeItem(const ItemParam& itemParam, const ExtraParams&) {
    Log::Info("Zephrin Log Item: {}", ToString(itemParam));
}

void DefaultService::SetUserId(const std::string& userId) {
    Log::Info("Zephrin User Id: {}", userId);
}

}  // namespace Zephrin::Analytics::Runtime
