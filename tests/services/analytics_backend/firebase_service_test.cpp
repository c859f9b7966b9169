/*
 * Feeds records straight into FirebaseService and checks the events it makes of them, with neither
 * the game nor AnalyticService in between. Each Subscribe method turns one kind of record into an
 * event name and ordered parameters, with names and texts in lower case. A record whose kind has
 * no event is refused with an exception. Ad impressions also feed running sums kept in
 * preferences, which lead to further events at certain counts.
 */
#include "services/analytics_backend/firebase_service.h"

#include <unicode/locid.h>

#include "engine/core/preferences.h"
#include "sdk/local/local_services.h"
#include "support/engine_test.h"
#include "support/service_records.h"

namespace Zephrin::Extensions::Firebase {
namespace {

using namespace fenwold;
using namespace testing;

class FirebaseServiceTest : public EngineTest {
protected:
    // Members are built before this body runs, so sink exists before the local services do. Its
    // constructor must not depend on them.
    FirebaseServiceTest() { sdk::InstallLocalServices(); }

    void Impression(AdsType type, double value) {
        sink.SubscribeAds({AdsActionType::AdImpression, type, "Net", "MAX", value, "Here"}, {});
    }

    FirebaseService sink;
};

TEST_F(FirebaseServiceTest, ExtrasFollowTheRecordsOwnParametersAndQuittingCountsAsLosing) {
    // A Quit status gives the same event as a loss. The extras come last, lower-cased beyond ASCII
    // as well ("ÄÖ" becomes "äö"), and numbers keep their type: 3 stays whole and 0.5 a fraction.
    sink.SubscribeProgress({.Level = 2, .GameMode = "Normal", .Status = StatusType::Quit, .MoveUsed = 7},
                           {{"Note", "ÄÖ Text"}, {"Count", std::int64_t{3}}, {"Share", 0.5}});
    EXPECT_THAT(
        SentEvents(),
        ElementsAre(
            R"(zephrin_level_lose {"lives_used":0,"hints_used":0,"moves_used":7,"reason":"",)"
            R"("time_play":0.0,"level":2,"mode_play":"normal","note":"äö text","count":3,"share":0.5})"));
}

TEST_F(FirebaseServiceTest, NamesAreLowerCasedTheSameWayOnATurkishDevice) {
    const icu::Locale before = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("tr", "TR"), status);
    sink.SubscribeAds(
        {.ActionType = AdsActionType::ButtonClicked, .AdsType = AdsType::Interstitial, .Placement = "Idle"},
        {});
    sink.SubscribeUserProperties({"ID", "INDIGO"});
    // The default locale is shared by the whole process, so it is put back before anything is
    // checked.
    icu::Locale::setDefault(before, status);

    EXPECT_THAT(SentEvents(), ElementsAre(EndsWith(R"("location":"idle","type":"interstitial"})")));
    const auto property = ServiceRecords("analytics", "user_property").at(0);
    EXPECT_EQ(property["name"], "id");
    EXPECT_EQ(property["params"]["value"], "indigo");
}

// Fields left unset must arrive as empty texts and zeros, so that the event keeps its full set of
// parameters.
TEST_F(FirebaseServiceTest, AnAdWithNoPlacementOrNetworkIsSentWithEmptyTexts) {
    sink.SubscribeAds({.ActionType = AdsActionType::Completed, .AdsType = AdsType::Banner}, {});
    EXPECT_THAT(SentEvents(),
                ElementsAre(R"(zephrin_ad_hidden {"source":"","platform":"","value":0.0,)"
                            R"("duration":0.0,"currency":"USD","location":"","type":"banner"})"));
}

TEST_F(FirebaseServiceTest, ARecordThatHasNoEventFailsAndSendsNothing) {
    // The message has to name the offending field, so that a bad record can be traced.
    const auto failsNaming = [](const char* field) {
        return ThrowsMessage<std::out_of_range>(HasSubstr(field));
    };
    // 9 lies outside the known statuses. The calls below use default records, whose action or flow
    // type has no event either.
    EXPECT_THAT([&] { sink.SubscribeProgress({.Status = StatusType{9}}, {}); }, failsNaming("Status"));
    EXPECT_THAT([&] { sink.SubscribeAds({}, {}); }, failsNaming("ActionType"));
    EXPECT_THAT([&] { sink.SubscribeTutorial({}, {}); }, failsNaming("ActionType"));
    EXPECT_THROW(sink.SubscribeResource({}, {}), std::out_of_range);
    EXPECT_THROW(sink.SubscribeItem({}, {}), std::out_of_range);

    // Shows that the sink still works after the failures. As the list is matched exactly, it also
    // proves that none of them sent anything.
    sink.SubscribeCustom({"After"});
    EXPECT_THAT(SentEvents(), ElementsAre("after {}"));
}

TEST_F(FirebaseServiceTest, ImpressionsOtherThanBannersAreSummedTowardsEachThreshold) {
    // A banner gives its three plain events, but its 100 must not enter any of the sums below.
    Impression(AdsType::Banner, 100);
    const std::string params =
        R"( {"location":"here","type":"banner","value":100.0,"source":"net","platform":"max","currency":"USD"})";
    EXPECT_THAT(SentEvents(), ElementsAre("ad_impression" + params, "ad_impression_retarget" + params,
                                          "ad_impression_MAX" + params));

    // Impression n is worth n, so each sum shows which impressions it covers.
    for (int number = 1; number <= 10; ++number) Impression(AdsType::Interstitial, number);
    const auto threshold = [](int size, int sum) {
        return AllOf(StartsWith(fmt::format("ad_impression_threshold_{} ", size)),
                     EndsWith(fmt::format(R"("currency":"USD","value":{}.0}})", sum)));
    };
    // Each threshold sums its own values and starts again once it fires. Size 3 gives 1+2+3 = 6,
    // 4+5+6 = 15 and 7+8+9 = 24, size 5 gives 15 and 40, and size 10 gives 55. The tenth
    // impression fires both 5 and 10, the smaller first.
    EXPECT_THAT(SentEvents("ad_impression_threshold"),
                ElementsAre(threshold(3, 6), threshold(5, 15), threshold(3, 15), threshold(3, 24),
                            threshold(5, 40), threshold(10, 55)));
    EXPECT_EQ(Preferences::GetInt("FirebaseAdsThresholdCount"), 10);
    // Only the tenth impression has come since size 3 last fired, so its sum stands at 10.
    EXPECT_EQ(Preferences::GetFloat("FirebaseAdsThreshold_3"), 10);
}

}  // namespace
}  // namespace Zephrin::Extensions::Firebase
