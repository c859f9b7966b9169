#include "engine/host/quit_signals.h"

#include <atomic>
#include <csignal>

namespace fenwold {
namespace {

std::atomic<bool> received = false;

void Note(int) {
    received = true;
}

}  // namespace

void QuitSignals::Catch() {
    received = false;
    std::signal(SIGINT, Note);
    std::signal(SIGTERM, Note);
    // The terminal that started the game was closed. Under nohup that is meant to go unnoticed.
    if (std::signal(SIGHUP, Note) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    // A log that nobody reads any more is no reason to end. Unlike ignoring it, a handler is not inherited by
    // the browser that a link starts.
    std::signal(SIGPIPE, [](int) {});
}

bool QuitSignals::Received() {
    return received;
}

}  // namespace fenwold
