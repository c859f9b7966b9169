/*
 * Random input is let loose on the game under many combinations of service answers, window sizes
 * and panels. The test parameter picks the services file and, through the fixture, also seeds the
 * driver. Each start plays, opens one panel directly, plays on and quits, and only then are the
 * logged errors judged. The save carries over from one start to the next.
 */
#include "playtest/monkey.h"

#include "engine/host/window_size.h"
#include "game/data/database.h"
#include "game/loading/loading_manager.h"
#include "playtest/open_panel.h"
#include "stress/stress_test.h"

namespace fenwold::playtest {
namespace {

// Each entry is the whole content of services.json for one test instance; the empty object sets
// nothing.
constexpr const char* kServices[] = {
    "{}",
    R"({"remoteConfig": {"AdsEnabled": false}})",
    R"({"remoteConfig": {"InterAdsCooldown": 5}})",
    R"({"remoteConfig": {"AppOpenAds": false, "DisableAdPlacements": ["Continue", "UpgradePet"]}})",
    R"({"backend": "unavailable"})",
    R"({"remoteFetch": "fail"})",
    R"({"remoteFetch": "throttled"})",
    R"({"remoteFetch": "activation_fails"})",
    R"({"interstitial": "no_fill"})",
    R"({"interstitial": "display_fails"})",
    R"({"rewarded": "no_fill"})",
    R"({"rewarded": "display_fails"})",
    R"({"rewarded": "no_fill", "interstitial": "no_fill"})",
    R"({"rewarded": "no_fill", "interstitial": "display_fails"})",
    R"({"appOpen": "no_fill", "banner": "display_fails"})",
    R"({"appOpen": "display_fails", "banner": "no_fill"})",
    R"({"review": "request_fails", "consent": "refused"})",
    R"({"review": "launch_fails", "consent": "error"})",
    R"({"notifications": "deny"})",
    R"({"remoteConfig": {"InterAdsCooldown": 0, "AppResumeAds": false}})",
};
constexpr WindowSize kSizes[] = {{540, 960}, {420, 980}, {768, 1024}, {1280, 720}};
constexpr const char* kUnopenedPanels[] = {
    "PopupRate", "PopupConsent", "PopupOfflineReward", "PopupLeaderboard", "PopupChestRoom",
    "KeyStatus", "Demo"};

using MonkeyStress = StressTest;

TEST_P(MonkeyStress, NothingBreaks) {
    constexpr int kStepsPerStart = 500;
    constexpr int kErrorsPerStartWithoutBackend = 2;
    const std::string services = kServices[GetParam()];
    Write("services.json", services);

    // Many starts on one save, each quitting wherever the monkey happens to be.
    for (int start = 0; start < Amount(2, 100); ++start) {
        SCOPED_TRACE(fmt::format("start {} with {}", start, services));
        // Sizes and panels rotate at different lengths, 4 and 7, so 28 successive turns meet every
        // pair. Turn 7, for example, takes the last size and the first panel.
        const auto turn = static_cast<std::size_t>(GetParam() + start);
        const WindowSize size = kSizes[turn % std::size(kSizes)];
        driver.Resize(size.width, size.height);
        // RunMonkey's result is added to the first start, and the sum sets how many errors are
        // allowed below.
        int starts = 1 + RunMonkey(driver, kStepsPerStart / 2);

        // The monkey may stop while the game is loading, and the next lines need its data and its
        // panels.
        driver.WaitUntil([] { return !LoadingManager::IsLoading(); }, 30);
        Database::data->user.SetKeyCount(UserData::kMaxKeyCount);
        ASSERT_TRUE(OpenPanel(kUnopenedPanels[turn % std::size(kUnopenedPanels)], driver.random.Next(3000)));
        starts += RunMonkey(driver, kStepsPerStart / 2);
        driver.Quit();

        // A start tells of a missing backend once it has got that far, and a quit may come before.
        if (services.find("unavailable") == std::string::npos) {
            // Quit has already run, so errors from shutting down count too. The exchange empties
            // the list, and the next start is judged alone.
            ASSERT_THAT(std::exchange(errors, {}), testing::IsEmpty());
        } else {
            // An upper limit only: three starts allow up to six errors, and none at all also
            // passes.
            ASSERT_THAT(errors, testing::SizeIs(testing::Le(kErrorsPerStartWithoutBackend * starts)));
            ASSERT_THAT(std::exchange(errors, {}),
                        testing::Each(testing::AnyOf(testing::HasSubstr("Could not resolve all"),
                                                     testing::HasSubstr("AnalyticService::Initialize"))));
        }
    }
}

// The range follows the table, so a new entry gets its own instance.
INSTANTIATE_TEST_SUITE_P(Services, MonkeyStress, testing::Range(0, static_cast<int>(std::size(kServices))));

}  // namespace
}  // namespace fenwold::playtest
