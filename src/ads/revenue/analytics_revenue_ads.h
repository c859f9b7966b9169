#pragma once

#include <string>

#include "ads/revenue/impression_data.h"

namespace MorvaneSdk {

/// Reports what ads earn. It talks to the backend and to attribution directly, so that an impression counts
/// even while the analytics library is not ready.
class AnalyticsRevenueAds {
public:
    /// The backend's analytics instance id, once it has answered `Init`.
    static std::string firebaseId;

    static void Init();

    /// The three steps below, with thresholds of 3, 5 and 10, then the analytics library's own record.
    static void SendEvent(const ImpressionData& data, AdsType type);
    static void SendEventRealtime(const ImpressionData& data);
    /// Every `threshold` impressions, one event with their summed revenue. Counts and sums survive restarts.
    static void SendEventThreshold(const ImpressionData& data, int threshold);
    static void SendEventAppsflyer(const ImpressionData& data);

    static int GetNumberShowAds(int threshold);
    /// Adds `amount` to the counter.
    static void SetNumberShowAds(int threshold, int amount);
    static double GetRevenueThresholdCache(int threshold);
    /// Stored in single precision.
    static void SetRevenueThresholdCache(int threshold, double revenue);

    static float GetRevenueCache(AdsType type);
    static void SetRevenueCache(AdsType type, float revenue);
    /// The present local time if none is stored.
    static std::string GetTimeLogin(AdsType type);
    static void SetTimeLogin(AdsType type, const std::string& dateTime);
    /// Whether `days` have passed since the start of that day. False for no text, true for an unreadable one.
    static bool CheckConditionDay(const std::string& dateTime, int days);
};

}  // namespace MorvaneSdk
