/*
 * Drives AnalyticService directly, without the game, through its start-up and the helper functions
 * that build records. The fixture registers two loggers, a plain one and the Firebase one, and
 * starts an initialisation that needs some frames to finish. Until then a gate holds back records,
 * while totals and the level reach are already stored. Log lines show what the service handed on,
 * and service records show what reached the backend. The last tests check the small controllers
 * for login days, install version and user id, which keep their state in preferences.
 */
#include "services/analytics/analytic_service.h"

#include "engine/core/preferences.h"
#include "sdk/local/local_services.h"
#include "services/analytics/default_service.h"
#include "services/analytics/helpers.h"
#include "services/analytics_backend/firebase_service.h"
#include "support/engine_test.h"
#include "support/service_records.h"

namespace Zephrin::Analytics::Runtime {
namespace {

using namespace fenwold;
using namespace testing;
using namespace Helpers;

// A test may prepare preferences first, then calls Begin, and calls Finish once it wants the gate
// open.
class AnalyticServiceTest : public EngineTest {
protected:
    // Leaves the service in the middle of its start-up, so a test can act before the gate opens.
    // The first logger can be replaced to bring in failures, and it receives each record ahead of
    // Firebase.
    void Begin(std::unique_ptr<BaseServiceLogger> firstLogger = std::make_unique<DefaultService>()) {
        sdk::InstallLocalServices();
        service.emplace(Appsflyer::AppsFlyerService("key", "app", false));
        service->AddService(std::move(firstLogger));
        service->AddService(std::make_unique<Extensions::Firebase::FirebaseService>());
        startUp = service->Initialize();
    }

    // Ten frames are enough for start-up to complete. An ASSERT in a helper only leaves the
    // helper, so the test itself goes on after a failure here.
    void Finish() {
        Frames(10);
        ASSERT_TRUE(startUp.IsCompleted() && !startUp.IsFaulted());
    }

    // Optional because it can be built only in Begin, after the local services are installed.
    std::optional<AnalyticService> service;
    Task<> startUp;
};

TEST_F(AnalyticServiceTest, StartUpSendsTheUserThenTheSessionThenTheIds) {
    Begin();
    Finish();

    const std::string guid = Preferences::GetString("user_guid");
    const std::string device = Device::UniqueIdentifier();
    EXPECT_THAT(guid, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // The complete log of a first start, in order. User id and properties come before the session
    // event so that the session already belongs to a known user.
    EXPECT_THAT(logLines,
                ElementsAre("Zephrin User Id: " + guid, "Zephrin Set User Properties: days_playing - 1",
                            "Zephrin Set User Properties: install_version - " + Device::AppVersion(),
                            "Zephrin Set User Properties: level_reach - 1",
                            "Zephrin Set User Properties: user_type - default",
                            "Zephrin Log First: EventName:zephrin_session_start - Body:",
                            StartsWith("Zephrin Log First: EventName:appsflyer_info - Body:List")));
    // Doubled braces are literal braces for fmt. {0} is the device id, used three times, and {1}
    // is the generated user id.
    EXPECT_THAT(
        SentEvents(),
        ElementsAre("zephrin_session_start {}",
                    fmt::format(R"(appsflyer_info {{"apps_flyer_id":"attribution-{0}","zephrin_id":"{1}",)"
                                R"("unity_device_unique_id":"{0}","installation_id":"installation-{0}"}})",
                                device, guid)));
    // The user id has to be handed to attribution before "start", so that the first report already
    // carries it.
    EXPECT_THAT(ServiceCalls("attribution"),
                ElementsAre("set_debug", "init", "customer_user_id", "start", "log"));
    EXPECT_EQ(ServiceRecords("attribution", "customer_user_id").at(0)["name"], guid);
    EXPECT_TRUE(Scene::PersistentRoot().Find("AppsFlyerObject"));
}

TEST_F(AnalyticServiceTest, CallsBeforeTheGateOpensAreDroppedButTotalsAndLevelReachAreKept) {
    Begin();
    // Dropped as a record, but its 50 is added to the stored total. The late call below therefore
    // reports 100.
    CurrencyHelper::LogEarnCurrency(*service, "Money", 50, "Early");
    service->UpdateLevelReach(4);
    EXPECT_THAT(logLines, IsEmpty());
    Finish();
    EXPECT_THAT(logLines, Contains("Zephrin Set User Properties: level_reach - 4"));

    logLines.clear();
    CurrencyHelper::LogEarnCurrency(*service, "Money", 50, "Late");
    // The reach only grows. It stands at 4 from the call before the gate opened, so 3 and 4 are
    // ignored and 5 alone is sent.
    for (const int level : {3, 4, 5}) service->UpdateLevelReach(level);
    EXPECT_THAT(
        logLines,
        ElementsAre(
            "Zephrin Log Resource: FlowType:Earn - Currency:Money - Position:Late - Amount:50 - Total:100",
            "Zephrin Set User Properties: level_reach - 5"));
    EXPECT_THAT(SentEvents("zephrin_earn"), SizeIs(1));
    EXPECT_EQ(Preferences::GetFloat("Total_Currency_Earn_Money"), 100);
}

TEST_F(AnalyticServiceTest, ARecordCarriesTheExactTotalWhereTheStoredOneIsRounded) {
    // 16777216 is 2^24, beyond which a float cannot hold every whole number. Adding 1 gives
    // 16777217 in the record, but the stored float rounds back to 16777216.
    Preferences::SetFloat("Total_Item_Spend_Shake", 16777216);
    Begin();
    Finish();
    ItemHelper::LogSpendItem(*service, "Shake", 1, "Box");
    EXPECT_EQ(logLines.back(),
              "Zephrin Log Item: FlowType:Spend - Name:Shake - Location:Box - Amount:1 - Total:16777217");
    EXPECT_EQ(Preferences::GetFloat("Total_Item_Spend_Shake"), 16777216);
}

// Fails in two ways: through the returned task during start-up, and by throwing straight into the
// caller when an item is logged.
struct FailingLogger : DefaultService {
    Task<ExtraParam> GetInstallId() override {
        const Task<ExtraParam> id;
        id.SetError("No id");
        return id;
    }
    void SubscribeItem(const ItemParam&, const ExtraParams&) override {
        throw std::runtime_error("No items");
    }
};

TEST_F(AnalyticServiceTest, ALateFailureLeavesTheGateOpenAndAFailingLoggerStopsOnlyItsRecord) {
    Begin(std::make_unique<FailingLogger>());
    Finish();
    // The failed id is logged as an error with its origin, while the start-up task itself does not
    // fault, as Finish has checked. The event with the ids is not sent.
    EXPECT_THAT(TakeErrors(), ElementsAre("No id", HasSubstr("LogServiceId")));

    // The exception reaches the caller before Firebase, second in line, gets the item. The
    // tutorial record after it goes through as usual.
    EXPECT_THROW(ItemHelper::LogEarnItem(*service, "Shake", 1, "Wheel"), std::runtime_error);
    TutorialHelper::LogTutorialStart(*service, "Intro");
    EXPECT_THAT(SentEvents(),
                ElementsAre("zephrin_session_start {}", R"(zephrin_tutorial_start {"tut_id":"intro"})"));
}

TEST_F(AnalyticServiceTest, DaysPlayingCountsDatesWithAStart) {
    // Two minutes across midnight count as a new day, a later start on the same date does not, and
    // a gap of three days adds only one. Setting the clock back to 1 March changes nothing: had it
    // moved the stored date, the last start on 9 March would give 4.
    const std::pair<DateTime, int> starts[] = {{{2026, 3, 5, 23, 59}, 1}, {{2026, 3, 6, 0, 1}, 2},
                                               {{2026, 3, 6, 23}, 2},     {{2026, 3, 9}, 3},
                                               {{2026, 3, 1}, 3},         {{2026, 3, 9, 12}, 3}};
    for (const auto& [now, days] : starts) {
        EXPECT_EQ(LoginDays::LoginDaysController().GetDaysPLaying(now), days) << now.ToIsoString();
    }
    EXPECT_EQ(Preferences::GetString("last_played_date"), "2026-03-09");
}

TEST_F(AnalyticServiceTest, TheInstallKeepsItsFirstVersionAndAValidGuid) {
    Preferences::SetString("install_version", "0.9");
    EXPECT_EQ(InstallVersions::InstallVersionController().GetVersion(), "0.9");

    // A valid stored id is kept but returned in lower case.
    Preferences::SetString("user_guid", "0123ABCD-0000-4000-8000-00000000000F");
    EXPECT_EQ(UserId::UserIdController::UserId(), "0123abcd-0000-4000-8000-00000000000f");
    // The final "g" is no hexadecimal digit, so the id is replaced. The new one is stored, which
    // is why the second call returns the same.
    Preferences::SetString("user_guid", "0123abcd-0000-4000-8000-00000000000g");
    const std::string fresh = UserId::UserIdController::UserId();
    EXPECT_THAT(fresh, Not(StartsWith("0123abcd")));
    EXPECT_EQ(UserId::UserIdController::UserId(), fresh);
}

}  // namespace
}  // namespace Zephrin::Analytics::Runtime
