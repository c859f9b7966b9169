/*
 * Defines the interface between the dispatcher and the places that receive records.
 * AnalyticService first waits for Initialize on its loggers, then calls the Subscribe methods and
 * SetUserId, and asks for the install id during start-up. Arguments come by reference and may be
 * temporaries, so an implementation that works on them later must copy them.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/core/task.h"
#include "services/analytics/records.h"

namespace Zephrin::Analytics::Runtime {

/// A name and its value.
using UserProperty = std::pair<std::string, std::string>;

/// A place that records go to.
class BaseServiceLogger : public fenwold::Object {
public:
    bool Initialized() const { return _initialized; }

    virtual fenwold::Task<> Initialize() {
        // This default suits a sink with nothing to wait for. An override has to complete the task
        // it returns, because AnalyticService waits for that task and does not look at this flag.
        SetInitialized(true);
        return fenwold::Task<>::FromResult();
    }

    /// The name and value of the identifier by which this sink knows the install.
    virtual fenwold::Task<ExtraParam> GetInstallId() = 0;
    virtual void SubscribeProgress(const ProgressParam& progressParam, const ExtraParams& extraParams) = 0;
    virtual void SubscribeResource(const ResourceParam& resourceParam, const ExtraParams& extraParams) = 0;
    virtual void SubscribeAds(const AdsParam& adsParam, const ExtraParams& extraParams) = 0;
    // The extras travel inside the record, so there is no second argument.
    virtual void SubscribeCustom(const CustomParam& customParam) = 0;
    virtual void SubscribeUserProperties(const UserProperty& tuple) = 0;
    virtual void SubscribeTutorial(const TutorialParam& tutorialParam, const ExtraParams& extraParams) = 0;
    virtual void SubscribeItem(const ItemParam& itemParam, const ExtraParams& extraParams) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

protected:
    void SetInitialized(bool initialized) { _initialized = initialized; }

private:
    bool _initialized = false;
};

}  // namespace Zephrin::Analytics::Runtime
