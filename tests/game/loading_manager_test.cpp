#include "game/loading/loading_manager.h"

#include "ads/ad_manager.h"
#include "engine/core/game_time.h"
#include "engine/core/rect_transform.h"
#include "engine/render/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/game_manager.h"
#include "game/loading/logo_scene_controller.h"
#include "game/loading/ui_loading.h"
#include "game/ui/popup_rate.h"
#include "game/ui/popup_setting.h"
#include "studio/ui/gui_manager.h"
#include "support/game_test.h"

namespace fenwold {
namespace {

class LoadingManagerTest : public GameTest {
protected:
    static LoadingManager& Loader() { return *LoadingManager::Instance(); }
    static UILoading& LoadingScreen() { return *GUIManager::Instance()->loadingUi; }
    static bool LoadingScreenIsUp() { return LoadingScreen().root->GetSceneObject().ActiveSelf(); }

    double SecondsUntilLoaded() {
        const double start = Time::GameTime();
        while (LoadingManager::IsLoading() && Time::GameTime() < start + 30) Frames();
        return Time::GameTime() - start;
    }
};

TEST_F(LoadingManagerTest, WithAdsOffALoadIsShort) {
    StartAtHome();
    GameManager::Instance()->LoadGameplay(true);
    EXPECT_FALSE(LoadingScreenIsUp());
    Seconds(0.4);
    EXPECT_TRUE(LoadingScreenIsUp());
    EXPECT_EQ(Scene::Name(), "Gameplay");
    EXPECT_EQ(Loader().CurrentScene(), SceneIndex::Home);

    EXPECT_NEAR(SecondsUntilLoaded(), 0.25, 0.05);
    EXPECT_FALSE(LoadingScreenIsUp());
    EXPECT_NEAR(LoadingScreen().progressBar->Value(), 1, 0.01);
    EXPECT_EQ(Loader().CurrentScene(), SceneIndex::Gameplay);
}

TEST_F(LoadingManagerTest, EveryLoadWaitsSixSecondsUntilAnAppOpenAdHasShown) {
    StoreServices(R"({"appOpen": "no_fill"})");
    StartAtHome();
    AdManager::showedFirstOpenAd = false;

    GameManager::Instance()->LoadGameplay(true);
    Seconds(6);
    EXPECT_EQ(Scene::Name(), "Home");
    EXPECT_NEAR(LoadingScreen().progressBar->Value(), 0.88, 0.02);
    EXPECT_NEAR(SecondsUntilLoaded(), 0.6, 0.05);

    GameManager::Instance()->LoadHome();
    Seconds(2);
    AdManager::showedFirstOpenAd = true;
    EXPECT_NEAR(SecondsUntilLoaded(), 0.55, 0.05);
}

TEST_F(LoadingManagerTest, AnAfterLoadActionStaysUntilItIsReplaced) {
    StartAtHome();
    int runs = 0;
    const auto load = [&](Action action, bool overrideNullAction) {
        Loader().LoadScene(SceneIndex::Home, action, overrideNullAction);
        SecondsUntilLoaded();
        return runs;
    };
    EXPECT_EQ(load(Action::Unowned([&] { ++runs; }), false), 1);
    EXPECT_EQ(load(nullptr, false), 2);
    EXPECT_EQ(load(nullptr, true), 2);
}

TEST_F(LoadingManagerTest, ASecondLoadIsRefusedWhileOneIsUnderWay) {
    StartAtHome();
    int departures = 0;
    Loader().OnLeaveScene.AddListener(Action::Unowned([&] { ++departures; }));
    int arrivals = 0;
    const Action arrive = Action::Unowned([&] { ++arrivals; });

    GameManager::Instance()->LoadGameplay(true, arrive);
    while (LoadingManager::IsLoading()) {
        GameManager::Instance()->LoadGameplay(true, arrive);
        GameManager::Instance()->LoadHome(arrive);
        Frames();
    }
    Seconds(2);
    EXPECT_EQ(Scene::Name(), "Gameplay");
    EXPECT_EQ(departures, 1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Save().user.Level(), 2);
}

TEST_F(LoadingManagerTest, NoPopupOfTheOldSceneStaysOverTheNewOne) {
    StartAtHome();
    PopupSetting::Show(false);
    GameManager::Instance()->LoadGameplay(true);
    Seconds(0.55);
    PopupRate::Show();
    SecondsUntilLoaded();

    EXPECT_THAT(GUIManager::Instance()->ShowingPopups(), testing::IsEmpty());
    EXPECT_FALSE(GUIManager::Instance()->GetPanel(UiPanelType::PopupRate)->GetSceneObject().ActiveSelf());
}

TEST_F(LoadingManagerTest, ArtIsUnloadedOnlyAfterSeveralLoadsWithoutUse) {
    StartAtHome();
    const auto rasterisationsAfter = [&](int loads) {
        for (int i = 0; i < loads; ++i) {
            GameManager::Instance()->LoadHome();
            SecondsUntilLoaded();
        }
        const auto before = RenderCounters::svgRasterisations;
        Sprite::Load("tutorial/hand").Warm({100, 120});
        return RenderCounters::svgRasterisations - before;
    };
    rasterisationsAfter(0);
    EXPECT_EQ(rasterisationsAfter(Sprite::kSweepsKept), 0);
    EXPECT_EQ(rasterisationsAfter(Sprite::kSweepsKept), 0);
    EXPECT_EQ(rasterisationsAfter(Sprite::kSweepsKept + 1), 1);
}

TEST_F(LoadingManagerTest, TheLogoFadesToBlackAndOpensTheFirstScene) {
    Scene::Register(static_cast<int>(SceneIndex::Splash), "Splash", [](Transform&) {});
    const Ref<Image> fade = Scene::Root().CreateRect().Add<Image>();
    Create<LogoSceneController>()->fade = fade;

    Seconds(2.9);
    EXPECT_EQ(fade->color, (Color{0, 0, 0, 0}));
    Seconds(0.35);
    EXPECT_GT(fade->color.a, 0.8f);
    Seconds(0.2);
    EXPECT_EQ(Scene::Name(), "Splash");
}

}  // namespace
}  // namespace fenwold
