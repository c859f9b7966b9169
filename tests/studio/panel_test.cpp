/*
 * Runs panels through their whole life in a panel manager: built from a catalogued template,
 * shown, animated, closed, hidden and reused. Probe panels count the calls made on them, and their
 * dialog is one large button, so a tap in the middle of the screen tells which panel takes input.
 * Closing happens in two steps: the panel leaves the manager's list at once, but its object stays
 * active until the out-animation ends. Tests therefore keep their own reference to a panel, as
 * Instance is empty after Close.
 */
#include "studio/ui/panel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/audio/audio_assistant.h"
#include "game/config/config_manager.h"
#include "game/loading/ui_loading.h"
#include "studio/events/event_global_manager.h"
#include "studio/gui_test.h"
#include "studio/ui/mv_button.h"
#include "studio/ui/panel_anim.h"
#include "studio/utils/culture_info.h"

namespace fenwold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using In = PanelAnim::AnimInType;
using Out = PanelAnim::AnimOutType;

// A panel that counts the calls it receives. Its id is a template parameter, so each id gives a
// distinct type with its own Show and Instance.
template <UiPanelType kId>
struct Probe : Panel<Probe<kId>, kId> {
    void Init() override { ++inits; }
    // Goes up here and down in UnregisterEvent, so 0 after closing means the two were balanced and
    // a second Close did not unsubscribe again.
    void RegisterEvent() override { ++subscriptions; }
    void UnregisterEvent() override { --subscriptions; }
    // The button's handler: it counts the click and then closes the panel, so one tap is both a
    // claim and a close.
    void Claim() {
        ++claims;
        this->Close();
    }

    int inits = 0;
    int subscriptions = 0;
    int claims = 0;
};

using Prize = Probe<UiPanelType::PopupGameOver>;
using Notice = Probe<UiPanelType::PopupNotification>;
using Play = Probe<UiPanelType::PlayScreen>;
using Shop = Probe<UiPanelType::ScreenDemoShop>;

class PanelTest : public GuiTest {
protected:
    // Away from the origin, so that returning to the resting place cannot be confused with a reset
    // to zero.
    static constexpr Vec2 kRestingPlace{40, 50};

    PanelTest() {
        Catalogue<Prize>([](PanelAnim&) {});
        Catalogue<Notice>([](PanelAnim&) {});
        Catalogue<Play>([](PanelAnim&) {});
        Catalogue<Shop>([](PanelAnim&) {});
    }

    // A 400 x 200 dialog that is one button.
    template <class P>
    static void Catalogue(std::function<void(PanelAnim&)> setUp) {
        // Holds its own copy of setUp, because the catalogue keeps this function and runs it when
        // the panel is first needed.
        const auto build = [setUp](Transform& layer) -> Ref<UIPanel> {
            RectTransform& object = layer.CreateRect().Stretch();
            P& panel = object.Add<P>();
            panel.root = object.Add<Canvas>();
            PanelAnim& anim = object.Add<PanelAnim>();
            panel.panelAnimator = anim;
            anim.rootGraphic = object.Add<CanvasGroup>();
            anim.popup = AddBox(object);
            anim.popup->anchoredPosition = kRestingPlace;
            // The 400 x 200 box, shifted by (40, 50), still covers the middle of the screen, where
            // the tests tap.
            anim.popup->Add<MVButton>().onClick.Add({&panel, &P::Claim});
            // Comes last, so that a test can change or clear anything set above, such as the
            // dialog or the canvas group.
            setUp(anim);
            return panel;
        };
        ConfigManager::Instance()->uiConfig.panelInstances.push_back({P::kId, build});
    }

    template <class P>
    static Ref<P> Show() {
        P::Show();
        return P::Instance();
    }

    // Catalogues Prize a second time, after the plain entry from the constructor, and relies on
    // the later entry being used. Call it before Prize has been shown in a test, since an existing
    // panel is reused and would not pick up the new settings.
    static Ref<Prize> ShowAnimated(
        In in, Out out, std::function<void(PanelAnim&)> more = [](PanelAnim&) {}) {
        Catalogue<Prize>([=](PanelAnim& anim) {
            anim.animIn = in;
            anim.animOut = out;
            more(anim);
        });
        return Show<Prize>();
    }

    static bool IsActive(Ref<UIPanel> panel) { return panel->GetSceneObject().ActiveSelf(); }

    // Has to run before a panel is shown, so that the opening sound finds its clip and source.
    void StartAudio() {
        for (const auto& [type, file] : {std::pair(TypeSound::OpenPopup, "sounds/open_popup.wav"),
                                         std::pair(TypeSound::ClosePopup, "sounds/close_popup.wav")}) {
            ConfigManager::Instance()->audioCfg.listSfx.push_back({AudioClip::Load(file), type});
        }
        const Ref<AudioAssistant> audio = Create<AudioAssistant>();
        audio->sfx = audio->GetSceneObject().Add<AudioSource>();
    }
};

TEST_F(PanelTest, OpensAnimatesSoundsAndCloses) {
    StartAudio();
    std::vector<std::string> events;
    const Ref<Prize> prize = ShowAnimated(In::FromScale, Out::ToScale, [&](PanelAnim& anim) {
        anim.animInCompletedEvent.Add({&anim, [&] { events.push_back("in"); }});
        anim.animOutCompletedEvent.Add({&anim, [&] { events.push_back("out"); }});
    });
    const PanelAnim& anim = *prize->panelAnimator;
    EXPECT_TRUE(prize->IsShowing());
    EXPECT_FALSE(prize->IsAtRest());
    EXPECT_EQ(anim.popup->localScale.x, 0);
    EXPECT_EQ(anim.rootGraphic->alpha, 0);

    Frames(7);  // A third of the time, which the ease takes to 1 - (2/3)^2.
    EXPECT_NEAR(anim.popup->localScale.x, 5.0 / 9, 1e-3);
    // 21 frames in all, 0.35 seconds, complete the opening.
    Frames(14);
    EXPECT_TRUE(prize->IsAtRest());
    EXPECT_EQ(anim.popup->localScale, Vec3(1, 1, 1));
    EXPECT_EQ(anim.rootGraphic->alpha, 1);

    // The tap closes the panel: it is gone from the manager immediately, while its object stays
    // active for the 0.35 seconds of the closing animation.
    Tap(kMiddle);
    EXPECT_FALSE(Prize::Instance());
    EXPECT_THAT(gui->ShowingPanels(), IsEmpty());
    EXPECT_TRUE(IsActive(prize));
    Seconds(0.35);
    EXPECT_FALSE(IsActive(prize));
    EXPECT_THAT(events, ElementsAre("in", "out"));
    EXPECT_THAT(host.playedClips, ElementsAre("sounds/open_popup.wav", "sounds/close_popup.wav"));
}

TEST_F(PanelTest, TakesNoInputFromCloseUntilShownAgain) {
    // Has the same button in the same place below the popup, so a tap that passed through the
    // closing popup would be counted here.
    const Ref<Play> behind = Show<Play>();
    const Ref<Prize> prize = ShowAnimated(In::None, Out::FadeAlpha);
    Tap(kMiddle);
    // Falls within the fade-out, when neither panel may react. The explicit Close that follows
    // must have no effect either.
    Tap(kMiddle);
    prize->Close();
    EXPECT_EQ(prize->claims, 1);
    EXPECT_EQ(prize->subscriptions, 0);
    EXPECT_EQ(behind->claims, 0);

    // Shown again in the middle of the fade. With no in-animation to restore it, the alpha has to
    // be set back to 1 by showing itself.
    Prize::Show();
    Seconds(1);
    EXPECT_TRUE(prize->IsShowing()) << "the out-animation that was cut short must not hide it";
    EXPECT_EQ(prize->panelAnimator->rootGraphic->alpha, 1);
    Tap(kMiddle);
    EXPECT_EQ(prize->claims, 2);
}

TEST_F(PanelTest, AFadeWithNothingToFadeHidesAtOnce) {
    const auto prize =
        ShowAnimated(In::FadeAlpha, Out::FadeAlpha, [](PanelAnim& anim) { anim.rootGraphic = {}; });
    // No frame has run since the panel was shown, so a fade without a canvas group must finish
    // within the call itself.
    EXPECT_TRUE(prize->IsAtRest());
    EXPECT_EQ(prize->panelAnimator->popup->anchoredPosition, kRestingPlace);
    prize->Close();
    EXPECT_FALSE(IsActive(prize));
}

TEST_F(PanelTest, SlidesFromJustOffTheScreenAndBack) {
    const Ref<Prize> prize = Show<Prize>();
    PanelAnim& anim = *prize->panelAnimator;
    // Just outside means half the canvas plus half the box: 960 + 100 = 1060 vertically and 540 +
    // 200 = 740 horizontally. The other coordinate keeps its resting value.
    const std::tuple<In, Out, Vec2> cases[] = {{In::FromTop, Out::ToTop, {40, 1060}},
                                               {In::FromBot, Out::ToBot, {40, -1060}},
                                               {In::FromLeft, Out::ToLeft, {-740, 50}},
                                               {In::FromRight, Out::ToRight, {740, 50}}};
    for (const auto& [in, out, outside] : cases) {
        anim.animIn = in;
        anim.animOut = out;
        Prize::Show();
        EXPECT_EQ(anim.popup->anchoredPosition, outside);
        Seconds(0.4);
        // From the second case on, the dialog starts where the previous out-animation left it, so
        // the resting place has to be remembered, not read from the current position.
        EXPECT_EQ(anim.popup->anchoredPosition, kRestingPlace);
        prize->Close();
        Seconds(0.4);
        EXPECT_EQ(anim.popup->anchoredPosition, outside);
        EXPECT_FALSE(IsActive(prize));
    }
}

TEST_F(PanelTest, WithoutADialogTheWholeCanvasSlides) {
    const auto prize = ShowAnimated(In::FromLeft, Out::ToTop, [](PanelAnim& anim) { anim.popup = {}; });
    const Transform& canvas = prize->GetTransform();
    EXPECT_EQ(canvas.LocalPosition(), Vec3(-1080, 0));
    Frames(3);
    prize->Close();
    // Closed three frames into its slide, the canvas jumps back to the origin and starts leaving
    // from there.
    EXPECT_EQ(canvas.LocalPosition(), Vec3());
    Seconds(0.4);
    EXPECT_EQ(canvas.LocalPosition(), Vec3(0, 480));

    prize->panelAnimator->animIn = In::FadeAlpha;
    Prize::Show();
    // A fade does not move the canvas, so showing must first undo the offset left by the last
    // slide.
    EXPECT_EQ(canvas.LocalPosition(), Vec3());
}

TEST_F(PanelTest, FollowsItsDelayAxisEasesAndClock) {
    Time::SetTimeScale(0);
    const auto prize = ShowAnimated(In::FromScale, Out::ToScale, [](PanelAnim& anim) {
        anim.unscaleTime = anim.separateAxisAnimIn = true;
        anim.delayAnimIn = 0.5f;
        anim.animInTime = 1;
        anim.animInXAxisEasingType = EasingType::InQuad;
        anim.animInYAxisEasingType = EasingType::Custom;
    });
    // 45 frames are 0.75 seconds; less the delay of 0.5, a quarter of the one-second animation has
    // passed. InQuad gives 0.25^2 = 0.0625 for x, and the custom curve gives 3 * 0.25^2 - 2 *
    // 0.25^3 = 0.15625 for y.
    Frames(45);
    EXPECT_NEAR(prize->panelAnimator->popup->localScale.x, 0.0625, 1e-3);
    EXPECT_NEAR(prize->panelAnimator->popup->localScale.y, 0.15625, 1e-3);

    // Back on game time, which stands still, the closing animation cannot advance, so the panel
    // stays active.
    prize->panelAnimator->unscaleTime = false;
    prize->Close();
    Seconds(1);
    EXPECT_TRUE(IsActive(prize));
}

TEST_F(PanelTest, PopupsStackInTheOrderLastShownAndAreReused) {
    const Ref<UIPanel> notice = Show<Notice>();
    const Ref<Prize> prize = Show<Prize>();
    const Ref<UIPanel> play = Show<Play>();
    // The screen comes first although it was shown last; popups follow in the order they were
    // shown.
    EXPECT_THAT(gui->ShowingPanels(), ElementsAre(play, notice, prize));

    Notice::Show();
    // Showing an open popup again moves it to the top, both in the list and among the layer's
    // children, and runs Init once more on the same object.
    EXPECT_THAT(gui->ShowingPanels(), ElementsAre(play, prize, notice));
    EXPECT_EQ(&gui->layerPopup->GetTransform().GetChild(1), &notice->GetTransform());
    EXPECT_EQ(Notice::Instance()->inits, 2);

    gui->DismissTopPopup();
    EXPECT_EQ(gui->GetTopPopup(), prize);
    EXPECT_FALSE(IsActive(notice));
    EXPECT_EQ(Show<Notice>(), notice);
}

TEST_F(PanelTest, AScreenClosesTheOneBeforeUnlessThatWasHidden) {
    EXPECT_THROW(gui->GoBackLastScreen(), std::logic_error);
    const Ref<Play> play = Show<Play>();
    // Showing the current screen again must not make it close itself as the one before.
    Play::Show();
    EXPECT_TRUE(play->IsShowing());
    const Ref<Shop> shop = Show<Shop>();
    EXPECT_FALSE(Play::Instance());
    EXPECT_THAT(gui->ShowingPanels(), ElementsAre(shop));

    // Hidden, not closed: the shop remains the screen to go back to, and going back runs its Init
    // a second time.
    shop->Hide();
    Play::Show();
    gui->GoBackLastScreen();
    EXPECT_THAT(gui->ShowingPanels(), ElementsAre(shop));
    EXPECT_EQ(shop->inits, 2);
    shop->Close();
    EXPECT_FALSE(gui->GetCurrentScreen());
}

TEST_F(PanelTest, QueuedActionsWaitForTheLastPopup) {
    const Ref<Prize> prize = Show<Prize>();
    const Ref<Notice> notice = Show<Notice>();
    const Ref<Component> gone = Create<Component>();
    int later = 0;
    // Its owner is destroyed before the queue runs, so it must be skipped; otherwise later would
    // turn negative.
    gui->AddPopupQueue({gone, [&] { later = -1; }});
    gui->AddPopupQueue(Action::Unowned(Prize::Show));
    gui->AddPopupQueue({gui, [&] { ++later; }});
    gone->GetSceneObject().DestroyImmediate();

    // Prize is still open, so the queue keeps waiting and nothing shows Prize again yet.
    notice->Close();
    EXPECT_EQ(prize->inits, 1);
    // With no popup left the queue starts. Its first live action opens Prize again, which holds
    // back the next one until that popup closes too.
    gui->DismissPanelById(Prize::kId);
    EXPECT_THAT(gui->ShowingPanels(), ElementsAre(prize));
    EXPECT_EQ(later, 0);
    prize->Close();
    EXPECT_EQ(later, 1);
}

TEST_F(PanelTest, AnIdWithoutALayerOrATemplateChangesNothing) {
    const Ref<UIPanel> play = Show<Play>();
    EXPECT_THROW(gui->NewPanel(UiPanelType::ChallengePlayScreen), std::invalid_argument);
    // std::invalid_argument derives from std::logic_error, so this check accepts both, while the
    // one above accepts only the narrower type.
    EXPECT_THROW(gui->NewPanel(UiPanelType::SdkPlaceHolder), std::logic_error);
    EXPECT_FALSE(gui->GetPanel(UiPanelType::ChallengePlayScreen));
    // The failed calls must not have closed the screen that was already up.
    EXPECT_THAT(gui->ShowingPanels(), ElementsAre(play));
}

TEST_F(PanelTest, ASceneLoadShowsTheOverlayAndBindsTheNewCamera) {
    RectTransform& overlay = gui->layerLoading->GetTransform().CreateRect();
    gui->loadingUi = overlay.Add<UILoading>();
    gui->loadingUi->root = overlay.Add<Canvas>();
    gui->loadingUi->progressBar = overlay.Add<Slider>();
    // A full bar and an inactive overlay make it visible that the start event resets the one and
    // switches on the other.
    gui->loadingUi->progressBar->SetValue(1);
    overlay.SetActive(false);
    Create<Camera>();
    gui->Init();
    const Ref<UIPanel> play = Show<Play>();

    EventGlobalManager::Instance()->OnStartLoadScene.Dispatch();
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_EQ(gui->loadingUi->progressBar->Value(), 0);
    // The new scene brings a camera of its own, to which the root canvas must be bound once
    // loading has finished. The panel has to survive the change of scene.
    Scene::Register(1, "Next", [](Transform& root) { root.CreateChild().Add<Camera>(); });
    Scene::Load(1);
    EventGlobalManager::Instance()->OnFinishLoadScene.Dispatch();
    EXPECT_FALSE(overlay.ActiveSelf());
    ASSERT_TRUE(gui->root->worldCamera);
    EXPECT_TRUE(play->IsShowing());
}

TEST_F(PanelTest, CountsALabelHalfWayAndFillsABar) {
    CultureInfo::SetCurrent(CultureInfo("en-US"));
    Text& label = gui->root->GetTransform().CreateRect().Add<Text>();
    Image& bar = gui->root->GetTransform().CreateRect().Add<Image>();
    gui->StartRoutine(GUIManager::TextAnim(0, 30, label));
    // No frame has run since the start, so such a small range is finished in the routine's first
    // step.
    EXPECT_EQ(label.GetText(), "30");

    gui->StartRoutine(GUIManager::TextAnim(1000, 4610, label));
    gui->StartRoutine(GUIManager::ProgressAnim(0.2f, 0.8f, bar));
    // The first step is taken on starting, so 14 frames make 15 steps: the bar is at 0.2 + 0.6 *
    // 15 / 60 = 0.35, and the label has climbed 1,500.
    Frames(14);
    EXPECT_EQ(label.GetText(), "2,500");
    EXPECT_NEAR(bar.fillAmount, 0.35, 1e-4);
    // After 60 frames both must stand exactly on their end values, with no rounding left over from
    // the steps.
    Frames(46);
    EXPECT_EQ(label.GetText(), "4,610");
    EXPECT_EQ(bar.fillAmount, 0.8f);
}

}  // namespace
}  // namespace fenwold
