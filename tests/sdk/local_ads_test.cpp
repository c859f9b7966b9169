#include "sdk/ad_mediation.h"
#include "sdk/local/local_services.h"
#include "sdk/services.h"
#include "support/engine_test.h"

namespace fenwold::sdk {
namespace {

using testing::ElementsAre;

class LocalAdsTest : public EngineTest {
protected:
    LocalAdsTest() { InstallLocalServices(); }

    template <class... Args>
    void Hear(Relay<Args...>& event, const char* name) {
        event.AddListener(Delegate<void(Args...)>::Unowned([this, name](Args...) { heard.push_back(name); }));
    }

    std::vector<std::string> heard;
};

TEST_F(LocalAdsTest, AVideoRaisesItsEventsInOrderAndSuspendsTheGameWhileItIsUp) {
    constexpr Vec2 kLearnMore{0.5f, 0.76f};
    constexpr Vec2 kCross{0.85f, 0.07f};
    FullscreenAds& ads = GetServices().mediation->Rewarded();
    Hear(ads.onLoaded, "loaded");
    Hear(ads.onDisplayed, "displayed");
    Hear(ads.onRevenuePaid, "paid");
    Hear(ads.onClicked, "clicked");
    Hear(ads.onReceivedReward, "reward");
    Hear(ads.onHidden, "hidden");
    Hear(ads.onDisplayFailed, "failed");

    ads.Load("unit");
    Seconds(1);
    ads.Show("unit", "somewhere");
    EXPECT_THAT(heard, ElementsAre("loaded"));
    Tap(kLearnMore);
    Seconds(3);
    // A return from the background does not bring the game's sound back under the ad.
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_TRUE(Engine::IsSuspended());
    EXPECT_TRUE(host.isSoundHeld);
    Tap(kCross);
    EXPECT_FALSE(Engine::IsSuspended());
    EXPECT_FALSE(host.isSoundHeld);

    // The ad is spent.
    ads.Show("unit", "somewhere");
    Frames();
    EXPECT_THAT(heard, ElementsAre("loaded", "displayed", "paid", "clicked", "reward", "hidden", "failed"));
}

TEST_F(LocalAdsTest, TheBannerExpandsOnATapAndRefreshes) {
    BannerAds& banner = GetServices().mediation->Banner();
    Hear(banner.onLoaded, "loaded");
    Hear(banner.onClicked, "clicked");
    Hear(banner.onExpanded, "expanded");
    Hear(banner.onCollapsed, "collapsed");

    banner.Create("unit", BannerPosition::BottomCenter);
    banner.Show("unit");
    Seconds(1);
    EXPECT_FLOAT_EQ(banner.Layout("unit").size.y, 50);
    Tap({0.5f, 0.97f});
    Seconds(60);
    EXPECT_THAT(heard, ElementsAre("loaded", "clicked", "expanded", "collapsed", "loaded"));
}

}  // namespace
}  // namespace fenwold::sdk
