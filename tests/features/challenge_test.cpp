/*
 * Plays the challenge mode from the home screen through its popups on simulated time and checks
 * targets, clock, rewards and sent events. Merged fruits count towards the targets at once, but
 * the slots on screen change only when the flying icons land, and a win is declared after a
 * further check. Many tests step into the gaps between these moments, so their waits are tuned to
 * one another. A separate fixture tests the timer alone.
 */
#include "engine/ui/text.h"
#include "features/challenge/challenge_controller.h"
#include "features/challenge/challenge_play_screen.h"
#include "features/challenge/challenge_target_collector.h"
#include "features/challenge/challenge_target_manager.h"
#include "features/challenge/popup_challenge_lose.h"
#include "features/challenge/timer.h"
#include "game/config/config_manager.h"
#include "game/ui/popup_setting.h"
#include "studio/ui/gui_manager.h"
#include "support/box_test.h"
#include "support/service_records.h"

namespace fenwold {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kLime = 3;
constexpr int kPlum = 4;
constexpr int kTimeLimit = 10;
// A little longer than the 0.8 s an icon takes to land.
constexpr double kFlightSeconds = 0.9;

/// Its one level asks for two limes and a plum.
class ChallengeTest : public BoxTest {
protected:
    void Prepare() {
        StartAtHome();
        // Replaces the configuration before the mode is entered, so that the tests do not depend
        // on the shipped levels. The final 15 is the number of seconds a continue adds after a
        // time-out.
        ConfigManager::Instance()->gameCfg.challengeConfig = {
            {{{{kLime, 2}, {kPlum, 1}},
              {std::make_shared<CoinReward>(70), std::make_shared<BoosterReward>(BoosterType::Shake, 2)},
              kTimeLimit}},
            15};
        Enter();
    }

    void Enter() {
        Click("MainScreen/StartChallenge");
        Until(UiPanelType::PopupStartChallenge);
        Click("PopupStartChallenge/StartChallenge");
        Until(UiPanelType::PopupChallengeInit);
    }

    void Begin() {
        Click("PopupChallengeInit/StartGame");
        Seconds(0.25);
    }

    void Play() {
        Prepare();
        Begin();
    }

    /// Merges two fruits into one of `level`, and takes that out of the way.
    static void Make(int level) {
        Box().MergeFruit(*Put(level - 1, {0, 2}), *Put(level - 1, {0, 2}));
        // Expects the merged fruit at the end of the list. Removing it keeps the box empty, so
        // that repeated merges neither fill it nor collide.
        Box().RemoveFruit(*Box().Fruits().back(), false);
    }

    // Exactly what the level asks for, so the win follows once the three icons have landed.
    static void MakeAll() {
        for (const int level : {kLime, kLime, kPlum}) Make(level);
    }

    static ChallengePlayScreen& Hud() { return *ChallengePlayScreen::Instance(); }
    static std::string Clock() { return Hud().timer->timerText->GetText(); }

    /// What each slot of the play screen shows.
    static std::vector<std::string> Slots() {
        std::vector<std::string> shown;
        for (const auto& slot : Hud().GetTransform().GetComponentsInChildren<ChallengeTargetCollector>()) {
            // A finished slot shows its mark instead of a number, so the label is read only while
            // something remains.
            shown.push_back(slot->done->ActiveSelf() ? "done" : slot->targetRemainLabel->GetText());
        }
        return shown;
    }

    static std::vector<std::string> Missing() {
        std::vector<std::string> shown;
        for (const auto& card :
             PopupChallengeLose::Instance()->GetTransform().GetComponentsInChildren<ChallengeTargetUI>()) {
            shown.push_back(card->done->ActiveSelf() ? "done" : card->require->GetText());
        }
        return shown;
    }

    void UseBooster(const std::string& name) {
        Click("ChallengePlayScreen/Use." + name);
        Until(UiPanelType::PopupUseBooster);
        Click("PopupUseBooster/Use");
        Seconds(0.3);
    }

    void ContinueFromPopup() {
        // Allows one second for the popup, so the caller has to have brought the loss about
        // already.
        Until(UiPanelType::PopupChallengeLose, 1);
        Click("PopupChallengeLose/Continue");
    }

    static void Leave() {
        Hud().ShowSetting();
        PopupSetting::Instance()->GoHome();
    }
};

TEST_F(ChallengeTest, NothingRunsOrIsLostBeforeStart) {
    Prepare();
    Overfill();
    Seconds(2);
    // The box is overfull and two seconds have passed, but neither the clock nor the losing rule
    // works before the start button is pressed.
    EXPECT_EQ(Clock(), "00:10");
    EXPECT_FALSE(IsShowing(UiPanelType::PopupChallengeLose));
    EXPECT_THAT(SentEvents("zephrin_level_start"), ElementsAre(HasSubstr("challenge")));
}

TEST_F(ChallengeTest, SlotsCountLandingsAndTheLastOneWinsAndPays) {
    Play();
    // Level 2 is not a target and the second plum is one too many; neither may change the counts.
    for (const int level : {2, kLime, kPlum, kPlum}) Make(level);
    EXPECT_THAT(Slots(), ElementsAre("2", "1"));
    // The manager has already counted the plum, while the slot still waits for its icon. The
    // surplus plum does not push the amount below zero.
    EXPECT_EQ(ChallengeTargetManager::Instance()->GetCurrentTargets()[1].amount, 0);
    Seconds(0.6);
    // Merged at 0.6 s, so it lands at about 1.4 s, after the first icons.
    Make(kLime);
    Seconds(0.3);
    EXPECT_THAT(Slots(), ElementsAre("1", "done"));

    // The earlier landings have started the win check, and the last one, at 0.8 s, starts it over.
    Seconds(1);
    EXPECT_THAT(Slots(), ElementsAre("done", "done"));
    EXPECT_FALSE(IsShowing(UiPanelType::PopupChallengeWin));
    // The popup is still absent at about 1.9 s and present at 2.15 s, so the check lasts between
    // 0.5 and 0.75 s from the last landing.
    Seconds(0.25);
    ASSERT_TRUE(IsShowing(UiPanelType::PopupChallengeWin));

    EXPECT_EQ(Save().user.money, 70);
    EXPECT_EQ(Save().user.boosterQuantityMap[BoosterType::Shake], 3);
    // The save already points to the next level, while the win event below names the one just
    // played.
    EXPECT_EQ(Save().user.challengeLevel, 2);
    EXPECT_THAT(SentEvents("zephrin_level_win"),
                ElementsAre(AllOf(HasSubstr(R"("level":1)"), HasSubstr("challenge"))));
    EXPECT_THAT(SentEvents("zephrin_earn_currency"), ElementsAre(HasSubstr("challengewin")));
    EXPECT_THAT(host.playedClips, Contains(HasSubstr("challenge_win")));

    const std::string stopped = Clock();
    Seconds(3);
    EXPECT_EQ(Clock(), stopped);
}

TEST_F(ChallengeTest, TheUpgradeBoosterFeedsTheTargetsAndHidesTheRowMeanwhile) {
    Play();
    // Put straight into the box, not merged, so it does not count as a lime; only the plum it is
    // upgraded to counts.
    Put(kLime, {0, 0.6f});
    UseBooster("UpgradeOneFruit");
    const Ref<Transform> button = Hud().GetTransform().Find("Use.Shake");
    // The booster buttons stay hidden until a fruit has been picked.
    EXPECT_FALSE(button->ActiveInHierarchy());
    Tap(PlaceOf({0, 0.6f}));
    Seconds(kFlightSeconds);
    EXPECT_THAT(Slots(), ElementsAre("2", "done"));
    EXPECT_TRUE(button->ActiveInHierarchy());
}

TEST_F(ChallengeTest, IconsInFlightAtTheTimeOutStillWinButNoDropIsTaken) {
    Play();
    // Leaves too little time for the icons to land before the clock runs out.
    Seconds(kTimeLimit - 0.4);
    MakeAll();
    Seconds(0.3);
    ASSERT_EQ(Clock(), "00:00");
    // The clock is at zero but the outcome is still open, with icons about half a second from
    // landing. Drops are refused in the meantime.
    DropAt(0);
    EXPECT_TRUE(Box().Fruits().empty());

    Seconds(3);
    EXPECT_TRUE(IsShowing(UiPanelType::PopupChallengeWin));
    EXPECT_FALSE(IsShowing(UiPanelType::PopupChallengeLose));
}

TEST_F(ChallengeTest, ATimeOutShowsWhatIsMissingAndItsContinueAddsTime) {
    Play();
    Make(kLime);
    Make(kPlum);
    Until(UiPanelType::PopupChallengeLose, kTimeLimit + 1);
    EXPECT_THAT(Missing(), ElementsAre("1", "done"));
    EXPECT_THAT(SentEvents("zephrin_level_lose"), ElementsAre(HasSubstr("timeout")));
    EXPECT_THAT(host.playedClips, Contains(HasSubstr("challenge_lose")));

    ContinueFromPopup();
    // The clock stood at zero, so it now shows just the added 15 seconds.
    EXPECT_EQ(Clock(), "00:15");
    Seconds(0.6);
    DropAt(0);
    EXPECT_EQ(Box().Fruits().size(), 1u);
}

TEST_F(ChallengeTest, AFullBoxHoldsTheClockAndItsContinueClearsTheTop) {
    Play();
    // The two fruits lie either side of the cut, 3 units below the line: the one at 3.1 survives
    // the continue and the one at 2.9 is cleared.
    Pin(5, {-2, box::kLineY - 3.1f});
    Pin(6, {2, box::kLineY - 2.9f});
    Overfill();
    Seconds(5);
    EXPECT_THAT(SentEvents("zephrin_level_lose"), ElementsAre(HasSubstr("boxfull")));

    ContinueFromPopup();
    EXPECT_THAT(Levels(), ElementsAre(5));
    Seconds(1.6);
    // Only the 1.6 s after the continue and the moments before the loss have counted. Had the
    // clock run on behind the popup, more than five seconds would be gone.
    EXPECT_EQ(Clock(), "00:09");
}

TEST_F(ChallengeTest, TargetsMetWhileTheLevelStoodLostWinAfterTheContinue) {
    Play();
    MakeAll();
    // Loses the level while the icons are still flying. They land behind the popup and complete
    // the targets, but the win has to wait until the player continues.
    Overfill();
    Seconds(3);
    EXPECT_THAT(Missing(), ElementsAre("done", "done"));
    ASSERT_FALSE(IsShowing(UiPanelType::PopupChallengeWin));

    ContinueFromPopup();
    Until(UiPanelType::PopupChallengeWin, 2);
}

TEST_F(ChallengeTest, AWinCheckCutShortDoesNotHangTheNextTimeOut) {
    Play();
    MakeAll();
    Overfill();
    // The icons land at 0.8 s and start the win check, which the retry cuts short by hiding the screen.
    Seconds(1);
    Click("PopupChallengeLose/Retry");
    Until(UiPanelType::PopupChallengeInit);
    EXPECT_THAT(Slots(), ElementsAre("2", "1"));

    Begin();
    // If the interrupted check still counted as running, the time-out would wait for it and this
    // popup would not come.
    Until(UiPanelType::PopupChallengeLose, kTimeLimit + 1);
}

TEST_F(ChallengeTest, LeavingEndsEverySequence) {
    // Each entry brings the game to a point where something is still pending: a tick, the end of
    // the time, icons in the air, the win check at 1.3 s, or a continue with new merges.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"last tick", [this] { Seconds(kTimeLimit - 0.35); }},
        {"time-out", [this] { Seconds(kTimeLimit + 0.2); }},
        {"flight",
         [this] {
             MakeAll();
             Seconds(0.4);
         }},
        {"win check",
         [this] {
             MakeAll();
             Seconds(1.3);
         }},
        {"continue",
         [this] {
             Overfill();
             ContinueFromPopup();
             Seconds(0.4);
             MakeAll();
         }},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        Play();
        reach();
        // Drops the level's start event, so that the quit is the only one left to find.
        ForgetServiceRecords();
        // Held directly, because the play screen may no longer be reachable after leaving. Its
        // text must not change any more.
        const Ref<Text> clock = Hud().timer->timerText;
        const std::string timeLeft = Clock();
        Leave();
        Seconds(5);

        EXPECT_EQ(GUIManager::Instance()->ShowingPanels().size(), 1u);
        EXPECT_TRUE(IsShowing(UiPanelType::MainScreen));
        EXPECT_EQ(clock->GetText(), timeLeft);
        // No controller, win or loss may outlive the exit, and the saved level stays at 1.
        EXPECT_FALSE(ChallengeController::HasInstance());
        EXPECT_EQ(Save().user.challengeLevel, 1);
        EXPECT_THAT(SentEvents("zephrin_level"),
                    ElementsAre(AllOf(HasSubstr("quit"), HasSubstr("challenge"))));
    }
}

class TimerTest : public EngineTest {};

TEST_F(TimerTest, RunsOnceKeepsItsSecondsAcrossAStopAndTimesOutOnce) {
    const Ref<Timer> timer = Create<Timer>();
    timer->timerText = Scene::Root().CreateRect().Add<Text>();
    int timeOuts = 0;
    timer->Init(3, {timer, [&] { ++timeOuts; }});
    timer->StartTimer();
    // The second start must not add a second countdown, which would take the clock below 00:02
    // after 1.1 s.
    timer->StartTimer();
    Seconds(1.1);
    timer->StopTimer();
    Seconds(5);
    EXPECT_EQ(timer->timerText->GetText(), "00:02");

    timer->StartTimer();
    Seconds(5);
    EXPECT_EQ(timer->timerText->GetText(), "00:00");
    // Adding time to a timer that has run out does not restart it: two seconds later the full hour
    // is still shown, and no second time-out follows.
    timer->AddTime(3600);
    Seconds(2);
    EXPECT_EQ(timer->timerText->GetText(), "1:00:00");
    EXPECT_EQ(timeOuts, 1);
}

}  // namespace
}  // namespace fenwold
