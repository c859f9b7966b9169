/*
 * Runs the consent step and the app-open ads that follow it against local services. BeginConsent
 * starts it, Seconds lets answers and ads arrive, and CloseSheet closes the form or ad on screen.
 * The service records then show what was called, and `completions` that each run reports back
 * once, whatever its outcome.
 */
#include "ads/consent/admob_manager.h"
#include "ads/consent/app_open_ad_manager.h"
#include "support/ads_test.h"
#include "support/service_records.h"

namespace fenwold {
namespace {

using testing::ElementsAre;

class ConsentTest : public AdsTest {
protected:
    /// The mediation service shows nothing on return, so any ad then is the second service's.
    void StartWith(const std::string& members, const std::string& remoteValues = "") {
        // Both arguments are pasted in front of further members, so each must be empty or end with
        // a comma.
        StartWithAds("{" + members + R"("remoteConfig": {)" + remoteValues + R"("AppResumeAds": false}})");
        ForgetServiceRecords();
        // Some tests start more than once and count afresh each time.
        completions = 0;
    }

    void BeginConsent() {
        AdmobManager::Instance()->Init(Action::Unowned([this] { ++completions; }));
    }

    void LeaveAndReturn() {
        engine->SetPaused(true);
        engine->SetPaused(false);
        Frames();
    }

    static std::size_t SdkStarts() { return ServiceRecords("mobile_ads", "init").size(); }
    static std::size_t Loads() { return ServiceRecords("mobile_ads", "load").size(); }

    int completions = 0;
};

TEST_F(ConsentTest, TheFormsAnswerDecidesWhetherTheServiceStarts) {
    for (const auto& [answer, starts] : {std::pair{"granted", 1u}, {"refused", 0u}}) {
        SCOPED_TRACE(answer);
        StartWith(fmt::format(R"("consent": "{}",)", answer));
        BeginConsent();
        Seconds(1);
        // The form is still open, and the completion has to wait for its answer.
        EXPECT_EQ(completions, 0);
        CloseSheet();
        EXPECT_EQ(SdkStarts(), starts);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(ConsentTest, AnErrorIsNoConsentButStillCompletes) {
    StartWith(R"("consent": "error",)");
    BeginConsent();
    Seconds(1);
    EXPECT_THAT(ServiceCalls("consent"), ElementsAre("update"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(SdkStarts(), 0u);
    EXPECT_EQ(completions, 1);

    // This time the update succeeds, and the form fails.
    StartWith("");
    BeginConsent();
    // Lets the update go through online, so that losing the network hits the form.
    Frames();
    Device::SetNetworkReachable(false);
    Seconds(1);
    EXPECT_THAT(ServiceCalls("consent"), ElementsAre("update", "form"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(SdkStarts(), 0u);
    EXPECT_EQ(completions, 1);
}

TEST_F(ConsentTest, ConsentGivenEarlierStartsTheServiceDespiteAnError) {
    StartWith("");
    BeginConsent();
    Seconds(1);
    CloseSheet();
    Device::SetNetworkReachable(false);
    BeginConsent();
    Seconds(1);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The failed update starts the service again on the strength of the answer given before.
    EXPECT_EQ(SdkStarts(), 2u);
    EXPECT_EQ(completions, 2);
}

TEST_F(ConsentTest, AdsShowAtTheStartAndOnReturnUntilTheyAreFourHoursOld) {
    StartWith("", R"("GDPR": false,)");
    BeginConsent();
    Seconds(1);
    EXPECT_THAT(ServiceCalls("consent"), ElementsAre("update"));
    // With GDPR off no form comes up, so this sheet is the ad shown at the start.
    CloseSheet();
    Seconds(1);
    EXPECT_FALSE(IsSheetUp());

    // Ten seconds short of four hours, the waiting ad is still fresh enough to show.
    Device::MoveClock(4 * 3600 - 10);
    LeaveAndReturn();
    CloseSheet();
    Seconds(1);

    Device::MoveClock(4 * 3600);
    LeaveAndReturn();
    Seconds(1);
    EXPECT_FALSE(IsSheetUp());
    // One load at the start, one after each of the two closed ads and one to replace the expired
    // ad.
    EXPECT_EQ(Loads(), 4u);
    LeaveAndReturn();
    EXPECT_TRUE(IsSheetUp());
}

TEST_F(ConsentTest, TheFirstAdGetsThreeRetriesAndLaterOnesFollowTheRemoteDelay) {
    for (const auto& [delay, loads] : {std::pair{-1, 4u}, {10, 5u}}) {
        SCOPED_TRACE(delay);
        StartWith(R"("appOpen": "no_fill",)", fmt::format(R"("GDPR": false, "TryGetAOATime": {},)", delay));
        BeginConsent();
        Seconds(5);
        // The first try and its three retries.
        EXPECT_EQ(Loads(), 4u);
        // The flag is set once the tries are used up, though no ad was shown.
        EXPECT_TRUE(AppOpenAdManager::showedFirstOpenAd);
        Seconds(15);
        // A delay of 10 brings one more load within these 15 seconds, and -1 brings none.
        EXPECT_EQ(Loads(), loads);
    }
}

}  // namespace
}  // namespace fenwold
