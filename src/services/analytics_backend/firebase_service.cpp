/*
 * Turns analytics records into events of the Firebase backend. A Subscribe method for a record
 * refills the shared `_parameters` list, picks the event name and calls `Send`, which appends the
 * extras and logs the event. Ad impressions take a longer path that reuses the same list for
 * several events and keeps revenue sums in `FirebaseAdsPref`. Because the list is a plain member
 * without a lock, one record has to be finished before the next begins. `Initialize` and
 * `GetInstallId` wrap the backend's tasks through `Then`.
 */
#include "services/analytics_backend/firebase_service.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <stdexcept>

#include "engine/core/math.h"
#include "sdk/services.h"
#include "services/analytics/event_name.h"
#include "services/analytics_backend/firebase_ads_pref.h"

namespace Zephrin::Extensions::Firebase {
namespace {

using fenwold::Task;
using fenwold::sdk::DependencyStatus;
using fenwold::sdk::Parameter;

// An ISO 4217 code, sent in upper case and not passed through `Lower`.
constexpr const char* kRevenueCurrency = "USD";

fenwold::sdk::AnalyticsBackend& Backend() {
    // Looked up on each call and not kept. The analytics service must be in place before the first
    // use, since the pointer is dereferenced straight away.
    return *fenwold::sdk::GetServices().analytics;
}

// By no culture's rules: Turkish ones would turn the I of "Interstitial" into a dotless one.
std::string Lower(const std::string& text) {
    std::string lowered;
    return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(lowered);
}

[[noreturn]] void ThrowNoEvent(const std::string& field, const std::string& value) {
    throw std::out_of_range(field + " has no event: " + value);
}

/// A task that ends as `step` does when it is given the finished `task`.
template <class Result, class T, class Step>
Task<Result> Then(const Task<T>& task, fenwold::Object* owner, Step step) {
    // Relies on copies of a `Task` sharing one state: the lambda completes its own copy, while the
    // caller waits on the one returned.
    const Task<Result> next;
    task.ContinueWith({owner, [next, step](const Task<T>& finished) {
                           try {
                               next.SetResult(step(finished));
                           } catch (const std::exception& error) {
                               // An exception from `step` becomes the error of `next`, so whoever
                               // waits on it still gets an outcome.
                               next.SetError(error.what());
                           }
                       }});
    return next;
}

}  // namespace

Task<> FirebaseService::Initialize() {
    return Then<fenwold::Done>(Backend().CheckAndFixDependencies(), this, [this](const auto& check) {
        // `Then` turns this throw into a failed task, and `OnInitialized` is not called. Otherwise
        // the listeners run before the returned task completes.
        if (!Continuation(check)) throw std::runtime_error("Could not resolve all Firebase dependencies");
        OnInitialized();
        return fenwold::Done{};
    });
}

bool FirebaseService::Continuation(const Task<DependencyStatus>& check) {
    return check.Result() == DependencyStatus::Available;
}

Task<ExtraParam> FirebaseService::GetInstallId() {
    return Then<ExtraParam>(Backend().GetInstallationId(), this,
                            [](const auto& id) { return ExtraParam("installation_id", id.Result()); });
}

void FirebaseService::SubscribeProgress(const ProgressParam& progress, const ExtraParams& extras) {
    // The candidates are made up front and each case picks from them. A start has no time, moves
    // or lives to report, so it sends the level and mode alone.
    const Parameter lives{"lives_used", progress.LivesUsed};
    const Parameter hints{"hints_used", progress.HintUsed};
    const Parameter moves{"moves_used", progress.MoveUsed};
    const Parameter time{"time_play", progress.Duration};
    const Parameter level{"level", progress.Level};
    const Parameter mode{"mode_play", Lower(progress.GameMode)};
    switch (progress.Status) {
        case StatusType::Start:
            _parameters = {level, mode};
            return Send("zephrin_level_start", extras);
        case StatusType::Win:
            _parameters = {lives, hints, moves, time, level, mode};
            return Send("zephrin_level_win", extras);
        // A quit is sent as a loss, so only the `reason` text can tell the two apart.
        case StatusType::Lose:
        case StatusType::Quit:
            _parameters = {lives, hints, moves, {"reason", Lower(progress.StatusNote)}, time, level, mode};
            return Send("zephrin_level_lose", extras);
    }
    // Each case above returns, so only a status outside those four gets here, before `_parameters`
    // has been changed.
    ThrowNoEvent("Status", ToString(progress.Status));
}

void FirebaseService::SubscribeResource(const ResourceParam& resource, const ExtraParams& extras) {
    _parameters = {{"position", Lower(resource.Position)},
                   {"volume", resource.Amount},
                   {"currency", Lower(resource.Currency)},
                   {"total", resource.Total}};
    // The name is looked up before `Send` runs, so a flow without an event throws with nothing
    // logged. The list filled above is left over, but the next record replaces it.
    Send(EventName::GetCurrencyEventName(resource.FlowType), extras);
}

void FirebaseService::SubscribeItem(const ItemParam& item, const ExtraParams& extras) {
    _parameters = {{"item_id", Lower(item.Name)},
                   {"volume", item.Amount},
                   {"position", Lower(item.Position)},
                   {"total", item.Total}};
    Send(EventName::GetItemEventName(item.FlowType), extras);
}

void FirebaseService::SubscribeAds(const AdsParam& ad, const ExtraParams& extras) {
    const Parameter source{"source", Lower(ad.AdsSDK)};
    const Parameter platform{"platform", Lower(ad.Platform)};
    const Parameter location{"location", Lower(ad.Placement)};
    const Parameter type{"type", Lower(ToString(ad.AdsType))};
    const Parameter value{"value", ad.ValueInUSD};
    const Parameter currency{"currency", kRevenueCurrency};
    switch (ad.ActionType) {
        case AdsActionType::ButtonClicked:
            _parameters = {{"status", Lower(ToString(ad.Status))}, location, type};
            return Send("zephrin_ad_button_clicked", extras);
        case AdsActionType::Completed:
            _parameters = {source, platform, value, {"duration", ad.Duration}, currency, location, type};
            return Send("zephrin_ad_hidden", extras);
        case AdsActionType::ShowStart:
            _parameters = {source, platform, location, type};
            return Send("zephrin_ad_displayed", extras);
        case AdsActionType::RewardReceived:
            _parameters = {source, platform, location, type};
            return Send("zephrin_ad_reward_received", extras);
        // The one action that does not end in a single `Send`: `LogAdImpression` logs several
        // events from this list.
        case AdsActionType::AdImpression:
            _parameters = {location, type, value, source, platform, currency};
            return LogAdImpression(ad, extras);
        // Listed in place of a `default`, so that a compiler which warns of unhandled enumerators
        // can point out a new action.
        case AdsActionType::Unknown:
            break;
    }
    ThrowNoEvent("ActionType", ToString(ad.ActionType));
}

void FirebaseService::LogAdImpression(const AdsParam& ad, const ExtraParams& extras) {
    // Has to come first and only once: it appends the extras to `_parameters`, and the events
    // below reuse that list, extras included. A second `Send` would add them twice.
    Send("ad_impression", extras);
    Backend().LogEvent("ad_impression_retarget", _parameters);
    Backend().LogEvent("ad_impression_" + ad.Platform, _parameters);
    // Banner impressions have been reported by now, but they neither advance the counter nor add
    // to the sums.
    if (ad.AdsType == AdsType::Banner) return;

    const int count = fenwold::SaturatingAdd(FirebaseAdsPref::AdsThresholdCount(), 1);
    FirebaseAdsPref::SetAdsThresholdCount(count);
    // With 0.01 USD for each impression, the 3rd reports 0.03 for threshold 3 and clears that sum,
    // while those for 5 and 10 go on growing. The 10th impression reports both 0.05 and 0.10, as
    // 10 is a multiple of 5 and of 10.
    for (const int threshold : FirebaseAdsPref::Thresholds) {
        const double sum = FirebaseAdsPref::GetRevenueInThreshold(threshold) + ad.ValueInUSD;
        const bool isReached = count % threshold == 0;
        // Written on each pass, reached or not, so a sum that is still growing survives a restart.
        FirebaseAdsPref::SetRevenueInThreshold(threshold, isReached ? 0 : sum);
        if (!isReached) continue;
        // The event must carry the sum in place of this impression's own revenue. If two
        // thresholds are reached at once, the second pass removes the first one's sum the same
        // way. An extra named "value" is dropped too.
        std::erase_if(_parameters, [](const Parameter& parameter) { return parameter.name == "value"; });
        _parameters.push_back({"value", sum});
        Backend().LogEvent("ad_impression_threshold_" + std::to_string(threshold), _parameters);
    }
}

void FirebaseService::SubscribeCustom(const CustomParam& custom) {
    // A custom event has no parameters of its own. Without the clear, those of the previous record
    // would go out with it.
    _parameters.clear();
    Send(Lower(custom.EventName), custom.Body.value_or(ExtraParams{}));
}

void FirebaseService::SubscribeTutorial(const TutorialParam& tutorial, const ExtraParams& extras) {
    const Parameter id{"tut_id", Lower(tutorial.Id)};
    switch (tutorial.ActionType) {
        case TutorialActionType::Start:
            _parameters = {id};
            return Send("zephrin_tutorial_start", extras);
        case TutorialActionType::Complete:
            // This record holds a `TimeSpan`, unlike the progress and ad records, whose durations
            // are already seconds.
            _parameters = {{"time", tutorial.Duration.TotalSeconds()}, id};
            return Send("zephrin_tutorial_complete", extras);
        case TutorialActionType::Unknown:
            break;
    }
    ThrowNoEvent("ActionType", ToString(tutorial.ActionType));
}

void FirebaseService::SubscribeUserProperties(const UserProperty& property) {
    Backend().SetUserProperty(Lower(property.first), Lower(property.second));
}

void FirebaseService::SetUserId(const std::string& userId) {
    // Passed on as given, case included, unlike the texts of the records.
    Backend().SetUserId(userId);
}

void FirebaseService::Send(const std::string& eventName, const ExtraParams& extras) {
    // Appends without clearing, so a caller has to refill or clear `_parameters` for each new
    // record.
    AddFromExtra(extras);
    Backend().LogEvent(eventName, _parameters);
}

void FirebaseService::AddFromExtra(const ExtraParams& extras) {
    for (const ExtraParam& extra : extras) {
        // Names are not checked against the list: an extra called "level" is added beside the
        // record's own.
        const std::string name = Lower(extra.ParamName());
        switch (extra.ParamType()) {
            case ExtraParamType::String:
                _parameters.push_back({name, Lower(extra.StringValue())});
                break;
            case ExtraParamType::Number:
                _parameters.push_back({name, extra.LongValue()});
                break;
            case ExtraParamType::Double:
                _parameters.push_back({name, extra.DoubleValue()});
                break;
            // An extra of unknown type is left out, and the rest of the event still goes.
            case ExtraParamType::Unknown:
                break;
        }
    }
}

}  // namespace Zephrin::Extensions::Firebase
