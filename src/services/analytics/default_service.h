/*
 * Declares the logger that sends records to the local log, with an override for each call that
 * AnalyticService fans out. Initialize is not overridden, so the base class marks the logger
 * initialized and returns a finished task. The extras parameters are unnamed because nothing reads
 * them.
 */
#pragma once

#include "services/analytics/base_service_logger.h"

namespace Zephrin::Analytics::Runtime {

/// Writes each record as one line of the log, without its extras.
class DefaultService : public BaseServiceLogger {
public:
    fenwold::Task<ExtraParam> GetInstallId() override;
    void SubscribeProgress(const ProgressParam& progressParam, const ExtraParams&) override;
    void SubscribeResource(const ResourceParam& resourceParam, const ExtraParams&) override;
    void SubscribeAds(const AdsParam& adsParam, const ExtraParams&) override;
    void SubscribeCustom(const CustomParam& customParam) override;
    void SubscribeUserProperties(const UserProperty& tuple) override;
    void SubscribeTutorial(const TutorialParam& tutorialParam, const ExtraParams&) override;
    void SubscribeItem(const ItemParam& itemParam, const ExtraParams&) override;
    void SetUserId(const std::string& userId) override;
};

}  // namespace Zephrin::Analytics::Runtime
