#include "sdk/local/local_services.h"

#include "sdk/analytics_backend.h"
#include "sdk/local/event_recorder.h"
#include "sdk/local/local_settings.h"
#include "sdk/notifications.h"
#include "sdk/remote_config.h"
#include "sdk/services.h"
#include "support/engine_test.h"
#include "support/service_records.h"

namespace fenwold::sdk {
namespace {

using namespace testing;
using LocalServicesTest = EngineTest;

TEST_F(LocalServicesTest, EveryMemberOfServicesJsonIsRead) {
    Files::Replace(DataPath("services.json"),
                   R"({"backend": "unavailable", "remoteFetch": "throttled", "interstitial": "no_fill",
        "rewarded": "display_fails", "appOpen": "no_fill", "banner": "display_fails", "review": "launch_fails",
        "notifications": "deny", "consent": "error", "remoteConfig": {"a": "[1]", "b": [1], "c": null}})");
    using S = LocalSettings;
    const S::RemoteValues remote = {{"a", "[1]"}, {"b", "[1]"}, {"c", std::nullopt}};
    EXPECT_THAT(S::Load(), FieldsAre(S::Backend::Unavailable, remote, S::RemoteFetch::Throttled,
                                     S::Ad::NoFill, S::Ad::DisplayFails, S::Ad::NoFill, S::Ad::DisplayFails,
                                     S::Review::LaunchFails, S::Permission::Deny, S::Consent::Error));
}

TEST_F(LocalServicesTest, AMalformedServicesJsonIsReportedAndTheDefaultsApply) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"backend": "unavailable", "review": "maybe"})",
         R"("review" is "maybe", but must be one of "ok")"},
        {R"({"backend": "unavailable", "banner": 3})", R"("banner" is 3)"},
        {R"({"backend": "unavailable", "remoteConfig": []})", R"("remoteConfig" must be an object)"},
        {R"({"backend": "unavailable",)", "parse error"},
        {"[]", "must hold an object"},
    };
    for (const auto& [content, reason] : cases) {
        Files::Replace(DataPath("services.json"), content);
        EXPECT_EQ(LocalSettings::Load().backend, LocalSettings::Backend::Available) << content;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("services.json"), HasSubstr(reason))));
    }
}

TEST_F(LocalServicesTest, AnswersComeOnALaterFrameAndTheServicesEndWithTheRun) {
    InstallLocalServices();
    const auto check = GetServices().analytics->CheckAndFixDependencies();
    EXPECT_FALSE(check.IsCompleted());
    Frames();
    EXPECT_EQ(check.Result(), DependencyStatus::Available);

    Restart();
    EXPECT_THROW(GetServices(), std::logic_error);
}

TEST_F(LocalServicesTest, TheRecordKeepsParameterOrderSurvivesBadTextAndStaysSmall) {
    const EventRecorder recorder("analytics");
    recorder.Record("event", "e", {{"z", 1}, {"a", 0.5}, {"m", "\xff"}});
    EXPECT_EQ(Files::Read(DataPath("events.jsonl")),
              R"({"service":"analytics","call":"event","name":"e","params":{"z":1,"a":0.5,"m":"�"}})"
              "\n");

    for (int i = 0; i < 3; ++i) recorder.Record("big", std::string(EventRecorder::kRotateBytes, 'x'));
    recorder.Record("last");
    EXPECT_THAT(ServiceCalls("analytics"), ElementsAre("last"));
    EXPECT_LT(Files::Read(DataPath("events.jsonl.1")).size(), 2 * EventRecorder::kRotateBytes);
}

TEST_F(LocalServicesTest, AnUnwritableRecordCostsOneWarning) {
    Files::CreateFolder(DataPath("events.jsonl"));
    for (int i = 0; i < 2; ++i) EventRecorder("review").Record("request");
    EXPECT_THAT(logLines, ElementsAre(StartsWith("Cannot write")));
}

TEST_F(LocalServicesTest, TheScheduleOutlivesARunAndLosesWhatHasFired) {
    const auto send = [](double seconds, std::optional<TimeSpan> repeat = {}) {
        return GetServices().notifications->Send(
            {.fireTime = DateTime::Now().AddSeconds(seconds), .repeatInterval = repeat}, "channel");
    };
    Files::Replace(DataPath("notifications.json"), "not JSON");
    InstallLocalServices();
    send(10);
    const int cancelled = send(1000);
    const int waiting = send(1000);
    const int repeating = send(10, TimeSpan::FromDays(1));

    Restart();
    Device::MoveClock(60);
    InstallLocalServices();
    GetServices().notifications->Cancel(cancelled);
    const int fresh = send(10);

    const auto file = nlohmann::json::parse(Files::Read(DataPath("notifications.json")));
    std::vector<int> ids;
    for (const auto& entry : file["scheduled"]) ids.push_back(entry["id"]);
    EXPECT_THAT(ids, ElementsAre(waiting, repeating, fresh));
    EXPECT_GT(fresh, repeating);
}

TEST(ConfigValueTest, RefusesTextThatDoesNotSpellTheKind) {
    for (const char* text : {"", "soon", "12abc", "nan", "inf"}) {
        EXPECT_THROW(ConfigValue{text}.DoubleValue(), std::invalid_argument) << text;
        EXPECT_THROW(ConfigValue{text}.LongValue(), std::invalid_argument) << text;
        EXPECT_THROW(ConfigValue{text}.BooleanValue(), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace fenwold::sdk
