#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "game/data/database.h"
#include "stress/stress_test.h"

namespace fenwold::playtest {
namespace {

class KillStress : public StressTest {
protected:
    /// In a child process: saves one coin more each time, and reports each save once it is done.
    [[noreturn]] void SaveForEver(int reports) {
        try {
            Driver own({.dataFolder = victimFolder.Path(), .seed = 1, .clock = DateTime(2026, 3, 5)},
                       nullptr);
            Engine& game = own.Game();
            for (;;) {
                const int money = ++Database::data.value().user.money;
                game.SetFocused(false);
                game.SetFocused(true);
                if (write(reports, &money, sizeof money) != sizeof money) break;
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::_Exit(EXIT_FAILURE);
    }

    /// Answers the coins of the last save that the game reported before it died; 0 if there was none.
    int KillWhileSaving() {
        constexpr int kLongestLifeMicroseconds = 20'000;
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("No pipe");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("No child process");
        if (child == 0) SaveForEver(ends[1]);
        close(ends[1]);

        int reported = 0;
        if (read(ends[0], &reported, sizeof reported) > 0) {
            usleep(static_cast<useconds_t>(driver.random.Next(kLongestLifeMicroseconds)));
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &reported, sizeof reported) > 0) {
        }
        close(ends[0]);
        return reported;
    }

    /// The fixture's own folder is locked by this process.
    TemporaryFolder victimFolder;
};

TEST_P(KillStress, TheFileHoldsTheLastSaveOrTheOneBefore) {
    int stored = 0;
    for (int kills = Amount(10, 250); kills > 0; --kills) {
        const int reported = KillWhileSaving();
        ASSERT_GT(reported, stored) << "The game did not go on from its save";

        const auto preferences = nlohmann::json::parse(Files::Read(victimFolder.Path() + "/prefs.json"));
        stored = nlohmann::json::parse(preferences.at("GameData").get<std::string>()).at("user").at("money");
        ASSERT_THAT(stored, testing::AnyOf(reported, reported + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillStress, testing::Range(0, 4));

}  // namespace
}  // namespace fenwold::playtest
