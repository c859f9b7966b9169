/*
 * Follows remote config from the stored service settings through fetch and activation to the
 * fields of the ad and game classes that use the values. Start prepares the game, and the chain of
 * fetch, activate and apply then runs as time passes, leaving tagged log lines that show its
 * progress. The tests cover the order of the keys, bad values, and a fetch or activation that does
 * not succeed. Many targets are static, so a new start has to put the defaults back.
 */
#include "services/remote_config_manager.h"

#include "ads/ad_manager.h"
#include "ads/consent/admob_manager.h"
#include "ads/consent/app_open_ad_manager.h"
#include "game/game_manager.h"
#include "sdk/local/local_remote_config.h"
#include "sdk/services.h"
#include "support/game_test.h"
#include "support/service_records.h"

namespace fenwold {
namespace {

using namespace testing;

class RemoteConfigManagerTest : public GameTest {
protected:
    // The remote values are inserted as raw JSON, so a test can pass wrong types on purpose.
    // Settings must be stored before Start, which reads them.
    void StartWith(const std::string& remoteConfig, const std::string& fetch = "ok") {
        StoreServices(fmt::format(R"({{"appOpen": "no_fill", "remoteFetch": "{}", "remoteConfig": {}}})",
                                  fetch, remoteConfig));
        Start();
    }

    /// Lets the chain finish, and answers what it logged, without the tag.
    std::vector<std::string> RunChain() {
        constexpr std::string_view kTag = "[RemoteConfig] ";
        // Drops the lines of the start itself, so only the chain's own output is returned.
        logLines.clear();
        Seconds(1);
        std::vector<std::string> lines;
        for (const std::string& line : logLines) {
            if (line.starts_with(kTag)) lines.push_back(line.substr(kTag.size()));
        }
        return lines;
    }

    // Matches only up to the date, since the time of day depends on how long the game has run.
    static auto Loaded() { return StartsWith("Remote data loaded and ready (last fetch time 2026-03-05T"); }
};

TEST_F(RemoteConfigManagerTest, EveryValueReachesItsTargetInOrderAndLastsForThatRunOnly) {
    // Values come in different forms on purpose: a boolean as text, and the override map as JSON
    // inside a string. Both must be accepted.
    StartWith(R"({"AdsEnabled": false, "AppOpenAds": false, "AppResumeAds": "false", "min_value_revenue": 0.3,
        "config_max_day_send_revenue": 4294967303, "InterAdsCooldown": 45, "DisableAdPlacements": ["Idle"],
        "GDPR": false, "TryGetAOATime": 20, "InterAdsCooldownOverride": "{\"EndLevel\": 30}"})");
    // The order is fixed by the manager and differs from the order in the JSON above.
    EXPECT_THAT(RunChain(),
                ElementsAre("Fetch completed successfully!", "AppOpenAds = false", "AppResumeAds = false",
                            "config_max_day_send_revenue = 7", "min_value_revenue = 0.3",
                            "AdsEnabled = false", "TryGetAOATime = 20", "GDPR = false",
                            "InterAdsCooldown = 45", R"(DisableAdPlacements = ["Idle"])",
                            R"(InterAdsCooldownOverride = {"EndLevel": 30})", Loaded()));
    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    EXPECT_TRUE(remote->isReady);
    // 4294967303 is 2^32 + 7, so narrowing it to 32 bits leaves 7.
    EXPECT_EQ(remote->configMaxDaySendRevenue, 7);
    EXPECT_EQ(remote->minValueRevenue, 0.3f);
    EXPECT_FALSE(GameManager::EnableAds() || AdManager::shouldShowOpenAds || AdManager::shouldShowResumeAds);
    EXPECT_FALSE(AdmobManager::enableGdpr);
    EXPECT_EQ(AppOpenAdManager::tryGetAoaTime, 20);
    EXPECT_EQ(AdManager::Instance()->interCooldown, 45);
    EXPECT_THAT(AdManager::Instance()->disableAdPlacements, ElementsAre("Idle"));
    EXPECT_THAT(AdManager::Instance()->interCooldownOverrideMap, ElementsAre(Pair("EndLevel", 30)));

    ForgetServiceRecords();
    // A second run without remote values must fall back to the defaults and keep nothing of the
    // first run.
    StartWith("{}");
    EXPECT_THAT(RunChain(), IsSupersetOf({"min_value_revenue = 0.1", "DisableAdPlacements = []"}));
    EXPECT_THAT(ServiceCalls("remote_config"), ElementsAre("set_defaults", "fetch", "activate", "activate"));
    // The defaults are handed over before the fetch. The long fraction is 0.1 held as a float and
    // written as a double.
    EXPECT_EQ(ServiceRecords("remote_config").at(0)["params"].dump(),
              R"({"min_value_revenue":0.10000000149011612,"config_max_day_send_revenue":1,"AdsEnabled":true,)"
              R"("GDPR":true,"AppOpenAds":true,"AppResumeAds":true,"TryGetAOATime":-1,)"
              R"("InterAdsCooldown":90.0,"DisableAdPlacements":"[]","InterAdsCooldownOverride":"{}"})");
}

TEST_F(RemoteConfigManagerTest, ABadValueSpoilsOnlyItsOwnKey) {
    // Three kinds of bad value: a null, a text that is no number, and a list with one wrong
    // element. The good override after them must still be applied.
    StartWith(R"({"AppOpenAds": null, "InterAdsCooldown": "soon", "DisableAdPlacements": ["Idle", 3],
        "InterAdsCooldownOverride": {"EndLevel": 30}})");
    // A null is only logged, while the other two are reported as errors.
    EXPECT_THAT(RunChain(), Contains("AppOpenAds has null or unsupported value"));
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("[RemoteConfig] Error applying value for key InterAdsCooldown: 'soon' is not a number",
                    StartsWith("[RemoteConfig] Error applying value for key DisableAdPlacements: ")));
    EXPECT_TRUE(AdManager::shouldShowOpenAds);
    EXPECT_EQ(AdManager::Instance()->interCooldown, 90);
    // The list is refused as a whole, so the valid "Idle" is not kept either.
    EXPECT_THAT(AdManager::Instance()->disableAdPlacements, IsEmpty());
    EXPECT_THAT(AdManager::Instance()->interCooldownOverrideMap, SizeIs(1));
}

TEST_F(RemoteConfigManagerTest, AFetchThatDoesNotSucceedEndsTheChainSilently) {
    // The third case has a working fetch but no network.
    for (const auto& [fetch, online] : {std::pair{"fail", true}, {"throttled", true}, {"ok", false}}) {
        StartWith(R"({"AdsEnabled": false})", fetch);
        // Set after Start and before the chain runs, because the fetch happens in RunChain.
        Device::SetNetworkReachable(online);
        EXPECT_THAT(RunChain(), IsEmpty()) << fetch;
        EXPECT_TRUE(GameManager::EnableAds());
    }
    // One fetch for each start, even offline, and activation is never reached.
    EXPECT_THAT(ServiceCalls("remote_config"), AllOf(Contains("fetch").Times(3), Not(Contains("activate"))));
}

// Fetches normally with no remote values, then answers the activation with a canceled task, an
// outcome apart from failure.
struct CancelingRemoteConfig : sdk::LocalRemoteConfig {
    CancelingRemoteConfig() : LocalRemoteConfig(sdk::LocalSettings::RemoteFetch::Ok, {}) {}
    Task<> Activate() override {
        const Task<> activation;
        activation.SetCanceled();
        return activation;
    }
};

TEST_F(RemoteConfigManagerTest, AnActivationThatFailsOrIsCanceledAppliesNothing) {
    StartWith(R"({"AdsEnabled": false})", "activation_fails");
    // The closing "loaded and ready" line appears even here, so it is no proof that values were
    // applied. isReady is what tells.
    EXPECT_THAT(RunChain(), ElementsAre("Fetch encountered an error.", Loaded()));
    EXPECT_TRUE(GameManager::EnableAds());
    EXPECT_FALSE(RemoteConfigManager::Instance()->isReady);

    Start();
    // Replaced between Start and the chain, so that the activation goes to this service.
    sdk::GetServices().remoteConfig = std::make_shared<CancelingRemoteConfig>();
    EXPECT_THAT(RunChain(), ElementsAre("Fetch canceled.", Loaded()));
}

}  // namespace
}  // namespace fenwold
