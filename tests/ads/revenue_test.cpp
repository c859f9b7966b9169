/*
 * Checks the revenue sums that are kept in preferences across restarts, and the count of days
 * since a stored login.
 */
#include "ads/revenue/analytics_revenue_ads.h"
#include "engine/core/preferences.h"
#include "sdk/local/local_services.h"
#include "support/engine_test.h"
#include "support/service_records.h"

namespace fenwold {
namespace {

using MorvaneSdk::AnalyticsRevenueAds;
using testing::ElementsAre;
using testing::Pair;
using RevenueTest = EngineTest;

TEST_F(RevenueTest, EachThresholdSendsTheSumOfItsImpressionsAcrossRestarts) {
    for (int dollars = 1; dollars <= 11; ++dollars) {
        // Each impression gets a fresh engine, so the sums and counts survive only through the
        // preferences.
        Restart();
        sdk::InstallLocalServices();
        AnalyticsRevenueAds::SendEvent({.Revenue = static_cast<double>(dollars)}, AdsType::Banner);
    }

    const std::string prefix = "ad_impression_threshold_";
    std::vector<std::pair<std::string, double>> sums;
    for (const auto& event : ServiceRecords("analytics", "event")) {
        const std::string name = event["name"];
        if (name.starts_with(prefix)) sums.emplace_back(name.substr(prefix.size()), event["params"]["value"]);
    }
    // The impressions are worth 1 to 11 dollars. Every third sends 1+2+3 = 6, then 15 and 24;
    // every fifth sends 15 and 40; the tenth sends 55.
    EXPECT_THAT(sums, ElementsAre(Pair("3", 6), Pair("5", 15), Pair("3", 15), Pair("3", 24), Pair("5", 40),
                                  Pair("10", 55)));
    // Impressions 10 and 11 wait for a third: two of them, worth 21.
    EXPECT_EQ(Preferences::GetInt("NumberShowAdsThre3"), 2);
    EXPECT_EQ(Preferences::GetFloat("revenueAd3"), 21);
}

TEST_F(RevenueTest, DaysAreCountedFromTheStartOfTheStoredDay) {
    // At 23:59 yesterday, one day has passed even if it is now just after midnight.
    const std::string lateYesterday = DateTime::Now().Date().AddSeconds(-60).ToIsoString();
    EXPECT_TRUE(AnalyticsRevenueAds::CheckConditionDay(lateYesterday, 1));
    EXPECT_FALSE(AnalyticsRevenueAds::CheckConditionDay(lateYesterday, 2));
    EXPECT_FALSE(
        AnalyticsRevenueAds::CheckConditionDay(AnalyticsRevenueAds::GetTimeLogin(AdsType::Banner), 1));
    EXPECT_FALSE(AnalyticsRevenueAds::CheckConditionDay("", 0));
    EXPECT_TRUE(AnalyticsRevenueAds::CheckConditionDay("some day", 1));
}

}  // namespace
}  // namespace fenwold
