// Whole frames, drawn in software on one thread; a large window would use several. At 60 frames a second each
// has 16.7 ms.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/metered_game.h"

namespace fenwold::bench {
namespace {

void Report(const Cost& cost, benchmark::State& state) {
    state.counters["svg"] = static_cast<double>(cost.svgRasterisations);
    state.counters["glyphs"] = static_cast<double>(cost.glyphRenders);
}

/// Aiming over a full box, with the banner and the warning up. The counters are totals, and should be 0.
void SteadyFrame(benchmark::State& state) {
    constexpr int kFramesOfASweep = 120;
    MeteredGame game({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    game.Resume(kTallPile);
    playtest::Driver& driver = game.GetDriver();
    driver.Press({0.5f, 0.4f});

    int frame = 0;
    const auto aim = [&] {
        const float turn = 2 * kPi * static_cast<float>(frame++) / kFramesOfASweep;
        driver.Move({0.5f + 0.3f * std::sin(turn), 0.4f});
    };
    while (frame < kFramesOfASweep) aim();

    Cost cost;
    // In batches, as the library's own bookkeeping allocates.
    while (state.KeepRunningBatch(state.max_iterations)) {
        cost = game.Measure([&] {
            for (auto left = state.max_iterations; left > 0; --left) aim();
        });
    }
    Report(cost, state);
    state.counters["allocations"] = static_cast<double>(cost.allocations);
}

// The second and third are the windows that open on a 1080p and a 1440p desktop. The count is fixed, because
// a player who does not press again is shown an ad after 30 seconds.
BENCHMARK(SteadyFrame)
    ->Args({540, 960})
    ->Args({547, 972})
    ->Args({729, 1296})
    ->Args({1080, 1920})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

/// Something that happens for the first time in a run, as two playtest scripts.
struct Occasion {
    std::string name;
    std::string before;
    std::string during;
};

std::string AtHome(const std::string& lastDailyReward = "2026-03-05T09:00:00") {
    return R"(save {"user": {"Level": 3, "showTut": false, "KeyCount": 3, "lastDailyRewardClaimTime": ")" +
           lastDailyReward + "\"}}\n";
}

std::string InPlay(const std::string& fruits) {
    return R"(save {"user": {"Level": 3, "showTut": false}, "gameplay": {"isPlaying": true, "fruits": [)" +
           fruits + "]}}\nuntil PlayScreen\n";
}

std::string Fruit(int level, float x, float y) {
    return fmt::format(R"({{"level": {}, "posX": {}, "posY": {}, "rotW": 1}})", level, x, y);
}

std::vector<Occasion> Occasions() {
    const std::string home = AtHome() + "until MainScreen\nwait 1\n";
    const std::string play = InPlay(Fruit(1, 0, 0.34f)) + "wait 1\n";
    // From this high, fruits land about when the game has been in view for a second.
    constexpr float kHigh = 70;
    const std::string overflowing =
        InPlay(fmt::format("{},{},{},{},{}", Fruit(6, 0, 1.15f), Fruit(1, -3, kHigh), Fruit(2, -1, kHigh),
                           Fruit(3, 1, kHigh), Fruit(4, 3, kHigh)));
    const std::string offer = home + "click MainScreen/StartChallenge\nuntil PopupStartChallenge\n";
    const std::string challenge =
        offer + "click PopupStartChallenge/StartChallenge\nuntil PopupChallengeInit\n";
    const std::string started = challenge + "click PopupChallengeInit/StartGame\nwait 0.3\n";

    std::vector<Occasion> occasions = {
        {"Merge", InPlay(Fruit(9, 0, 1.86f) + "," + Fruit(9, 0, kHigh)) + "wait 1\nexpect /fruits/1/level 9",
         "wait 2\nexpect /fruits/0/level 10"},
        {"Loading", AtHome() + "wait 0", "until MainScreen"},
        {"PlayScreen", home, "click MainScreen/StartGame\nuntil PlayScreen"},
        {"PopupTutorial", "wait 0", "until PopupTutorial"},
        {"PopupSetting", home, "click MainScreen/ShowSetting\nuntil PopupSetting"},
        {"PopupUseBooster", play, "click PlayScreen/Use.Shake\nuntil PopupUseBooster"},
        {"PopupInterAdsNotif", play + "wait 25", "until PopupInterAdsNotif"},
        {"PopupContinue", overflowing, "until PopupContinue"},
        {"PopupGameOver", overflowing + "until PopupContinue", "until PopupGameOver"},
        {"PopupStartChallenge", home, "click MainScreen/StartChallenge\nuntil PopupStartChallenge"},
        {"PopupChallengeInit", offer, "click PopupStartChallenge/StartChallenge\nuntil PopupChallengeInit"},
        {"PopupChallengeWin", started, "autoplay aim 90\nuntil PopupChallengeWin"},
        {"PopupChallengeLose", started, "until PopupChallengeLose 300"},
        {"PopupDailyReward", AtHome("2026-03-04T09:00:00") + "wait 0", "until PopupDailyReward"},
    };
    for (const std::string name : {"LuckyWheel", "OnlineReward"}) {
        occasions.push_back(
            {"Popup" + name, home, fmt::format("click MainScreen/OpenPopup.{0}\nuntil Popup{0}", name)});
    }
    occasions.push_back({"Spin", home + "click MainScreen/OpenPopup.LuckyWheel\nuntil PopupLuckyWheel",
                         "click PopupLuckyWheel/FreeSpin\nwait 6"});
    for (const std::string name : {"PopupRate", "PopupNoInternet", "PopupConsent", "PopupOfflineReward",
                                   "PopupChestRoom", "PopupLeaderboard"}) {
        occasions.push_back({name, home, fmt::format("open {0}\nuntil {0}", name)});
    }
    return occasions;
}

/// The time is that of the longest frame, up to half a second afterwards.
void FirstTime(benchmark::State& state, const Occasion& occasion) {
    for (auto _ : state) {
        MeteredGame game;
        game.Play(occasion.before);
        const Cost cost = game.Measure([&] { game.Play(occasion.during + "\nwait 0.5"); });
        state.SetIterationTime(cost.longestFrameSeconds);
        Report(cost, state);
    }
}

const bool kRegistered = [] {
    for (const Occasion& occasion : Occasions()) {
        benchmark::RegisterBenchmark(("First/" + occasion.name).c_str(), FirstTime, occasion)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace fenwold::bench
