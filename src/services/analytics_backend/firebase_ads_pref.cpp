/*
 * Reads and writes one impression counter and one revenue sum for each threshold in the
 * preferences, without checking that the threshold is a listed one.
 */
#include "services/analytics_backend/firebase_ads_pref.h"

#include "engine/core/preferences.h"

namespace Zephrin::Extensions::Firebase {
namespace {

using fenwold::Preferences;

constexpr const char* kCountKey = "FirebaseAdsThresholdCount";

// A threshold of 5 gives "FirebaseAdsThreshold_5". Changing the prefix would orphan the sums
// already stored.
std::string RevenueKey(int threshold) {
    return "FirebaseAdsThreshold_" + std::to_string(threshold);
}

}  // namespace

int FirebaseAdsPref::AdsThresholdCount() {
    return Preferences::GetInt(kCountKey);
}

void FirebaseAdsPref::SetAdsThresholdCount(int count) {
    Preferences::SetInt(kCountKey, count);
}

double FirebaseAdsPref::GetRevenueInThreshold(int threshold) {
    return Preferences::GetFloat(RevenueKey(threshold));
}

void FirebaseAdsPref::SetRevenueInThreshold(int threshold, double revenue) {
    Preferences::SetFloat(RevenueKey(threshold), static_cast<float>(revenue));
}

}  // namespace Zephrin::Extensions::Firebase
