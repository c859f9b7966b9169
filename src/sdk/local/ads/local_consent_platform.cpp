/*
 * Plays the part of a consent service. Both requests answer through a callback that is posted, so
 * it runs after the call has returned. The form is shown until it has been closed once, and
 * `_hasAsked` remembers that for later requests and for `CanRequestAds`.
 */
#include "sdk/local/ads/local_consent_platform.h"

#include "engine/core/device.h"
#include "engine/core/scheduler.h"
#include "sdk/local/ads/test_consent_form.h"
#include "sdk/local/event_recorder.h"

namespace fenwold::sdk {
namespace {

constexpr EventRecorder kRecorder("consent");

}  // namespace

std::optional<AdError> LocalConsentPlatform::RequestError() const {
    if (Device::NetworkReachable() && _answer != LocalSettings::Consent::Error) return std::nullopt;
    return AdError{"The consent server cannot be reached"};
}

void LocalConsentPlatform::UpdateConsentInformation(Callback onUpdated) {
    kRecorder.Record("update");
    // The error is worked out when the posted call runs, so the network's state at that moment
    // counts.
    Scheduler::Post({this, [this, onUpdated] { onUpdated(RequestError()); }});
}

void LocalConsentPlatform::LoadAndShowFormIfRequired(Callback onDismissed) {
    kRecorder.Record("form");
    Scheduler::Post({this, [this, onDismissed] { ShowFormIfRequired(onDismissed); }});
}

void LocalConsentPlatform::ShowFormIfRequired(const Callback& onDismissed) {
    // Checked first, so a player who has already answered gets no error even without a network.
    if (_hasAsked) {
        onDismissed(std::nullopt);
    } else if (const std::optional<AdError> error = RequestError()) {
        onDismissed(error);
    } else if (SystemSheet::Showing()) {
        onDismissed(AdError{"The form cannot be shown over an ad"});
    } else {
        TestConsentForm& form = TestConsentForm::Open(_answer == LocalSettings::Consent::Granted);
        form.onClosed = {this, [this, onDismissed] {
                             // Set before the callback, so that a caller who asks `CanRequestAds`
                             // from inside it gets the new answer.
                             _hasAsked = true;
                             onDismissed(std::nullopt);
                         }};
    }
}

bool LocalConsentPlatform::CanRequestAds() const {
    // A configured `Granted` counts only once the form has been closed. Until then, and with every
    // other answer, no ads may be requested.
    return _hasAsked && _answer == LocalSettings::Consent::Granted;
}

}  // namespace fenwold::sdk
