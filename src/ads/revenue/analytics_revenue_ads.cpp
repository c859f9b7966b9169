/*
 * Turns each ad impression into revenue events for the analytics backend, the attribution service
 * and the analytics library. `SendEvent` is the entry point and runs the steps in turn; an
 * impression goes out at once, and is also added to a stored count and sum for each threshold,
 * which go out as one event when the count is reached. That state lives in the preferences, so it
 * carries over from one run to the next. The remaining functions keep a revenue and a login time
 * per ad type, and judge how many days have gone by.
 */
#include "ads/revenue/analytics_revenue_ads.h"

#include "ads/ad_manager.h"
#include "engine/core/preferences.h"
#include "sdk/ad_mediation.h"
#include "sdk/analytics_backend.h"
#include "sdk/attribution.h"
#include "sdk/services.h"
#include "services/analytic_manager.h"

namespace MorvaneSdk {
namespace {

using namespace fenwold;

// Each threshold has its own count and sum. Starting from zero, the 15th impression completes a
// group of 3 and a group of 5, but not one of 10.
constexpr int kThresholds[] = {3, 5, 10};
constexpr const char* kCurrency = "USD";

// Prefixes of preference keys.
constexpr const char* kCountKey = "NumberShowAdsThre";
// Followed by a threshold, as in "revenueAd3", or by the name of an ad type. Changing a prefix
// loses what players have stored under it.
constexpr const char* kRevenueKey = "revenueAd";
constexpr const char* kTimeLoginKey = "time_login_check_rev";

// `value` is separate from `data` because a threshold event carries the sum of several
// impressions, while its other fields describe the last of them.
sdk::Parameters ImpressionParameters(const ImpressionData& data, double value) {
    return {
        {"ad_platform", "applovin"},
        {"ad_source", data.NetworkName},
        {"ad_unit_name", data.AdUnitIdentifier},
        {"currency", kCurrency},
        {"value", value},
        {"placement", data.Placement},
        {"country_code", data.CountryCode},
        {"ad_format", data.AdFormat},
    };
}

}  // namespace

std::string AnalyticsRevenueAds::firebaseId;
static const ResetAfterRun kRevenueStatics(AnalyticsRevenueAds::firebaseId);

void AnalyticsRevenueAds::Init() {
    using IdTask = Task<std::string>;
    // The answer comes later, and `firebaseId` stays empty until then. The continuation needs no
    // owner, as it touches nothing but a static.
    sdk::GetServices().analytics->GetAnalyticsInstanceId().ContinueWith(
        IdTask::Continuation::Unowned([](const IdTask& id) { firebaseId = id.Result(); }));
}

// `type` is used only for the analytics library's record; the other steps take the format from
// `data`.
void AnalyticsRevenueAds::SendEvent(const ImpressionData& data, AdsType type) {
    SendEventRealtime(data);
    for (const int threshold : kThresholds) SendEventThreshold(data, threshold);
    SendEventAppsflyer(data);
    AnalyticManager::LogAdShowCompleted(data.Placement, type, AdManager::CurrentAdSource, data.NetworkName,
                                        data.Revenue, /*duration=*/{});
}

// The same parameters go out under two event names.
void AnalyticsRevenueAds::SendEventRealtime(const ImpressionData& data) {
    const sdk::Parameters parameters = ImpressionParameters(data, data.Revenue);
    sdk::GetServices().analytics->LogEvent("ad_impression_zephrin", parameters);
    sdk::GetServices().analytics->LogEvent("ad_impression", parameters);
}

// The count is raised first, so it includes this impression. With a threshold of 3 and revenues of
// 0.01, 0.02 and 0.03, the first two calls store 0.01 and then 0.03, and the third sends 0.06 and
// clears both values.
void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, int threshold) {
    SetNumberShowAds(threshold, 1);
    const double sum = GetRevenueThresholdCache(threshold) + data.Revenue;
    const int count = GetNumberShowAds(threshold);
    if (count < threshold) {
        SetRevenueThresholdCache(threshold, sum);
        return;
    }
    sdk::GetServices().analytics->LogEvent("ad_impression_threshold_" + std::to_string(threshold),
                                           ImpressionParameters(data, sum));
    SetRevenueThresholdCache(threshold, 0);
    // The setter adds, so adding `-count` brings the counter to exactly 0, even if it had gone
    // past the threshold.
    SetNumberShowAds(threshold, -count);
}

void AnalyticsRevenueAds::SendEventAppsflyer(const ImpressionData& data) {
    sdk::GetServices().attribution->LogAdRevenue({
        .monetizationNetwork = data.NetworkName,
        .mediationNetwork = sdk::AdMediation::kNetworkId,
        .revenue = data.Revenue,
        .currency = kCurrency,
        .additionalParameters = {{"country", data.CountryCode},
                                 {"ad_unit", data.AdUnitIdentifier},
                                 {"ad_type", data.AdFormat},
                                 {"placement", data.Placement}},
    });
}

int AnalyticsRevenueAds::GetNumberShowAds(int threshold) {
    return Preferences::GetInt(kCountKey + std::to_string(threshold));
}

// The sum stops at the limits of an int instead of wrapping round.
void AnalyticsRevenueAds::SetNumberShowAds(int threshold, int amount) {
    Preferences::SetInt(kCountKey + std::to_string(threshold),
                        SaturatingAdd(GetNumberShowAds(threshold), amount));
}

double AnalyticsRevenueAds::GetRevenueThresholdCache(int threshold) {
    return Preferences::GetFloat(kRevenueKey + std::to_string(threshold));
}

void AnalyticsRevenueAds::SetRevenueThresholdCache(int threshold, double revenue) {
    Preferences::SetFloat(kRevenueKey + std::to_string(threshold), static_cast<float>(revenue));
}

float AnalyticsRevenueAds::GetRevenueCache(AdsType type) {
    return Preferences::GetFloat(kRevenueKey + ToString(type));
}

void AnalyticsRevenueAds::SetRevenueCache(AdsType type, float revenue) {
    Preferences::SetFloat(kRevenueKey + ToString(type), revenue);
}

// The fallback is not stored here, so until `SetTimeLogin` is called each call may give a later
// time.
std::string AnalyticsRevenueAds::GetTimeLogin(AdsType type) {
    return Preferences::GetString(kTimeLoginKey + ToString(type), DateTime::Now().ToIsoString());
}

void AnalyticsRevenueAds::SetTimeLogin(AdsType type, const std::string& dateTime) {
    Preferences::SetString(kTimeLoginKey + ToString(type), dateTime);
}

// Counts from midnight of the stored day, not from the stored hour. With `days` at 1, a time of
// 23:00 gives true from 00:00 on, one hour later.
bool AnalyticsRevenueAds::CheckConditionDay(const std::string& dateTime, int days) {
    if (dateTime.empty()) return false;
    const std::optional<DateTime> then = DateTime::Parse(dateTime);
    return !then || (DateTime::Now() - then->Date()).TotalDays() >= days;
}

}  // namespace MorvaneSdk
