/*
 * Plays out the load, show and reward cycle of one full-screen ad format without a real ad
 * network. Load waits kAdLoadSeconds and then raises a loaded or a failed event, while Show
 * reports a display failure or opens a test card whose actions are wired to this object's events.
 * The two flags carry the state between calls: a finished load sets _isLoaded, and a show spends
 * it.
 */
#include "sdk/local/ads/local_fullscreen_ads.h"

#include "engine/core/device.h"
#include "engine/core/scheduler.h"
#include "sdk/local/ads/ad_supply.h"
#include "sdk/local/event_recorder.h"

namespace fenwold::sdk {
namespace {

constexpr EventRecorder kRecorder("mediation");

}  // namespace

void LocalFullscreenAds::Load(const std::string& adUnitId) {
    kRecorder.Record("load", ToString(_kind), {{"ad_unit", adUnitId}});
    // A call made while a load is pending is recorded but starts no second timer, so both get one
    // answer, under the first call's ad unit.
    if (std::exchange(_isLoading, true)) return;
    const AdInfo info{adUnitId, kTestNetworkName, "", _revenue};
    Scheduler::Post({this, [this, info] { FinishLoad(info); }}, kAdLoadSeconds);
}

void LocalFullscreenAds::FinishLoad(const AdInfo& info) {
    _isLoading = false;
    if (const std::optional<AdError> error = LoadError(_answer)) {
        onLoadFailed.Dispatch(info.adUnitId, *error);
        return;
    }
    _isLoaded = true;
    onLoaded.Dispatch(info.adUnitId, info);
}

bool LocalFullscreenAds::IsReady(const std::string&) const {
    return _isLoaded && Device::NetworkReachable();
}

void LocalFullscreenAds::Show(const std::string& adUnitId, const std::string& placement) {
    kRecorder.Record("show", ToString(_kind), {{"ad_unit", adUnitId}, {"placement", placement}});
    const AdInfo info{adUnitId, kTestNetworkName, placement, _revenue};
    // Worked out before the flag is cleared below, or every show would fail for want of an ad.
    const std::optional<AdError> error = _isLoaded ? DisplayError(_answer) : AdError{"No ad is loaded"};
    // An ad that only found the screen taken is not spent.
    if (!SystemSheet::Showing()) _isLoaded = false;

    if (error) {
        Scheduler::Post(
            {this, [this, info, error] { onDisplayFailed.Dispatch(info.adUnitId, *error, info); }});
    } else {
        OpenCard(info);
    }
}

void LocalFullscreenAds::OpenCard(const AdInfo& info) {
    TestAdCard& card = TestAdCard::Open(_kind);
    card.onClicked = Raising(onClicked, info);
    card.onClosed = Raising(onHidden, info);
    card.onRewardEarned = {this, [this, info] {
                               onReceivedReward.Dispatch(info.adUnitId, {"reward", 1}, info);
                           }};
    Scheduler::Post(Raising(onDisplayed, info));
    Scheduler::Post(Raising(onRevenuePaid, info));
}

// The info is copied but the event is held by reference, so it must outlive the action. The
// callers pass members of this object.
Action LocalFullscreenAds::Raising(AdEvent& event, const AdInfo& info) {
    return {this, [&event, info] { event.Dispatch(info.adUnitId, info); }};
}

}  // namespace fenwold::sdk
