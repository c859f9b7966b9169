#include "engine/core/game_time.h"
#include "engine/ui/text.h"
#include "game/ui/popup_no_internet.h"
#include "game/ui/popup_notification.h"
#include "support/game_test.h"

namespace fenwold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SystemPopupTest = GameTest;

TEST_F(SystemPopupTest, SwitchesSaveAndApplyAtOnce) {
    StartAtHome();
    Click("MainScreen/ShowSetting");
    Until(UiPanelType::PopupSetting);

    Click("PopupSetting/Toggle.Sound");
    EXPECT_THAT(StoredSave(), HasSubstr(R"("soundVolume":0.0,"musicVolume":1.0)"));
    Click("PopupSetting/Toggle.Music");
    Click("PopupSetting/Toggle.Sound");
    EXPECT_THAT(StoredSave(), HasSubstr(R"("soundVolume":1.0,"musicVolume":0.0)"));

    Click("PopupSetting/Toggle.Vibrate");
    EXPECT_THAT(StoredSave(), HasSubstr(R"("haptic":false)"));
    EXPECT_THAT(host.vibrations, ElementsAre());
    Click("PopupSetting/Toggle.Vibrate");
    EXPECT_THAT(host.vibrations, ElementsAre(HapticPreset::RigidImpact));
}

TEST_F(SystemPopupTest, SecondNoticeReplacesTheTextAndTheTimer) {
    StartAtHome();
    PopupNotification::Show("First", 1);
    Seconds(0.5);
    PopupNotification::Show("Second", 2);
    Seconds(1.9);
    ASSERT_TRUE(IsShowing(UiPanelType::PopupNotification));
    EXPECT_EQ(PopupNotification::Instance()->txtMessage->GetText(), "Second");
    Seconds(0.2);
    EXPECT_FALSE(IsShowing(UiPanelType::PopupNotification));
}

TEST_F(SystemPopupTest, OnlyTheNoInternetNoticeWaitsForGameTime) {
    StartAtHome();
    Time::SetTimeScale(0);
    Frames();
    PopupNotification::Show("Hello", 1);
    PopupNoInternet::Show();
    Seconds(4);
    EXPECT_FALSE(IsShowing(UiPanelType::PopupNotification));

    Time::SetTimeScale(1);
    Seconds(2.9);
    EXPECT_TRUE(IsShowing(UiPanelType::PopupNoInternet));
    Seconds(0.2);
    EXPECT_FALSE(IsShowing(UiPanelType::PopupNoInternet));
}

}  // namespace
}  // namespace fenwold
