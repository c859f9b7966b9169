/*
 * Checks the reminder that is scheduled at each start to bring a player back. The first start asks
 * for permission and schedules only once the answer has come, some frames later. Later starts
 * cancel the earlier reminder by its saved id and set a new one.
 */
#include "services/push_notification_manager.h"

#include "game/config/config_manager.h"
#include "support/game_test.h"
#include "support/service_records.h"

namespace fenwold {
namespace {

using namespace testing;

class PushNotificationManagerTest : public GameTest {
protected:
    // Reads the stored file, so it shows what is really pending, not just which calls were made.
    nlohmann::json Scheduled() const {
        return nlohmann::json::parse(Files::Read(DataPath("notifications.json")))["scheduled"];
    }
};

TEST_F(PushNotificationManagerTest, TwoStartsLeaveOneReminderTimedFromTheSecond) {
    Start();
    // Gives the permission question time to be answered.
    Frames(3);
    EXPECT_THAT(ServiceCalls("notifications"),
                ElementsAre("request_permission", "register_channel", "schedule"));

    ForgetServiceRecords();
    // Moves the clock so that a reminder left from the first start would show a different time.
    options.clock = options.clock->AddSeconds(60);
    Start();
    EXPECT_THAT(ServiceCalls("notifications"), ElementsAre("cancel", "schedule"));
    ASSERT_THAT(Scheduled(), SizeIs(1));
    const nlohmann::json reminder = Scheduled()[0];
    // The configured minutes in seconds plus another half hour.
    const int delay = ConfigManager::Instance()->gameCfg.maxOfflineRemindMinute * 60 + 1800;
    const std::string fireTime = DateTime::Now().AddSeconds(delay).ToIsoString();
    EXPECT_EQ(reminder["fireTime"], fireTime);
    EXPECT_EQ(reminder["text"], "You have received a surprise gift. Claim it now!");
    EXPECT_EQ(reminder["channel"], "GameNotification");
    EXPECT_EQ(reminder["repeatSeconds"], 0);
    // The saved id lets the next start cancel this reminder.
    EXPECT_EQ(nlohmann::json::parse(StoredSave())["setting"]["androidPnIndexes"]["RemindComeback"],
              reminder["id"]);
    EXPECT_THAT(logLines, Contains("PSN >Set Notification: Where are you? - At " + fireTime));
}

TEST_F(PushNotificationManagerTest, AfterARefusalLaterStartsSendTheReminderAndTheDeviceDropsIt) {
    StoreServices(R"({"notifications": "deny"})");
    Start();
    Frames(3);
    // The refusal does not turn off the game's own setting, so the next start still sends the
    // reminder and the device drops it.
    EXPECT_TRUE(Save().setting.enablePn);
    Start();
    EXPECT_THAT(ServiceCalls("notifications"), ElementsAre("request_permission", "drop"));
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(PushNotificationManagerTest, AQuestionLeftOpenIsNotAskedAgainAndNothingIsScheduled) {
    Start();
    // No frame passes between the two starts, so the first question is still unanswered.
    Start();
    Frames(3);
    EXPECT_THAT(ServiceCalls("notifications"), ElementsAre("request_permission"));
    EXPECT_THAT(Save().setting.androidPnIndexes, IsEmpty());
}

}  // namespace
}  // namespace fenwold
