/*
 * Checks, in child processes, which signals ask the game to quit and which it plays on through.
 */
#include "engine/host/quit_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace fenwold {
namespace {

// Codes of their own, so neither a plain success nor a common failure passes for a result.
constexpr int kPlaysOn = 10;
constexpr int kQuits = 11;

// Twice, because a closing terminal and its shell each send one.
[[noreturn]] void ExitAfter(int signal, void (*handlerAtStart)(int)) {
    // Set before Catch, which must leave an already ignored signal ignored, as the SIGHUP case
    // below expects.
    std::signal(signal, handlerAtStart);
    QuitSignals::Catch();
    std::raise(signal);
    std::raise(signal);
    std::_Exit(QuitSignals::Received() ? kQuits : kPlaysOn);
}

TEST(QuitSignalsDeathTest, NoOrdinarySignalEndsTheGameUnsaved) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        EXPECT_EXIT(ExitAfter(signal, SIG_DFL), testing::ExitedWithCode(kQuits), "") << signal;
    }
    EXPECT_EXIT(ExitAfter(SIGPIPE, SIG_DFL), testing::ExitedWithCode(kPlaysOn), "");
    EXPECT_EXIT(ExitAfter(SIGHUP, SIG_IGN), testing::ExitedWithCode(kPlaysOn), "");
}

}  // namespace
}  // namespace fenwold
