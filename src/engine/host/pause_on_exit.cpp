#include "engine/host/pause_on_exit.h"

#include "engine/engine.h"

namespace fenwold {
namespace {

struct ExitWatch {
    ~ExitWatch() {
        if (engine) engine->SetPaused(true);
    }
    Engine* engine = nullptr;
};

// Unlike an `atexit` function, a thread-local object is sure to go before every static one that saving needs.
thread_local ExitWatch watch;

}  // namespace

PauseOnExit::PauseOnExit(Engine& engine) {
    watch.engine = &engine;
}

PauseOnExit::~PauseOnExit() {
    watch.engine = nullptr;
}

}  // namespace fenwold
