/*
 * Checks that preferences are saved even when a library ends the process by calling exit.
 */
#include "engine/host/pause_on_exit.h"

#include "engine/core/preferences.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

using PauseOnExitDeathTest = EngineTest;

TEST_F(PauseOnExitDeathTest, AnExitFromInsideALibrarySaves) {
    const auto loseTheDisplay = [this] {
        const PauseOnExit guard(*engine);
        Preferences::SetInt("coins", 5);
        // Runs no destructors of local objects, so the guard cannot rely on its own.
        std::exit(EXIT_FAILURE);
    };
    // The exit happens in a child process; the parent sees its coins only through the file.
    EXPECT_EXIT(loseTheDisplay(), testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_THAT(Files::Read(DataPath("prefs.json")), testing::HasSubstr(R"("coins": 5)"));
}

}  // namespace
}  // namespace fenwold
