#pragma once

#include <array>

namespace Zephrin::Extensions::Firebase {

/// The impression path's counter and revenue sums, kept in the preferences.
class FirebaseAdsPref {
public:
    /// Every this many impressions, their summed revenue is reported.
    static constexpr std::array<int, 3> Thresholds = {3, 5, 10};

    /// Impressions so far, banners aside.
    static int AdsThresholdCount();
    static void SetAdsThresholdCount(int count);
    static double GetRevenueInThreshold(int threshold);
    /// Stored in single precision.
    static void SetRevenueInThreshold(int threshold, double revenue);
};

}  // namespace Zephrin::Extensions::Firebase
