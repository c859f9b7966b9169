/*
 * Runs one game from construction to destruction and sets the order in which the engine's parts
 * work within a frame. The constructor seeds, attaches and loads before it opens the scene; the
 * destructor tells the components first and saves the preferences once the scene has closed. In
 * between, Frame either runs the whole game step or, while suspended, little more than pointer
 * events, service answers and drawing. Suspension is shared by the whole file because the static
 * calls have no engine at hand, while pause and focus belong to the instance.
 */
#include "engine/engine.h"

#include <random>

#include "engine/anim/animator.h"
#include "engine/core/assets.h"
#include "engine/core/device.h"
#include "engine/core/game_time.h"
#include "engine/core/lifecycle.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/reset_after_run.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/screen.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"

namespace fenwold {
namespace {

bool isRunning = false;
bool isSuspended = false;
const ResetAfterRun kReset(isRunning, isSuspended);

std::uint64_t UnpredictableSeed() {
    std::random_device source;
    // The device gives 32 bits a call, so two calls fill the high and the low half.
    return (std::uint64_t{source()} << 32) | source();
}

}  // namespace

Engine::Engine(const EngineOptions& options) : _lock(options.dataFolder), _host(options.host) {
    // A constructor that throws runs no destructor, so a refused second engine leaves the running
    // one's state and flag as they were.
    if (std::exchange(isRunning, true)) throw std::logic_error("Only one engine can run at a time");
    Random::Seed(options.seed ? *options.seed : UnpredictableSeed());
    Device::Attach(_host, options.dataFolder, options.clock);
    Screen::SetNativeSize(options.screenWidth, options.screenHeight);
    Preferences::Load(Device::DataPath("prefs.json"));
    Scene::Open();
}

Engine::~Engine() {
    Lifecycle::SendQuit();
    Scene::Close();
    Scheduler::Clear();
    Preferences::Save();
    ResetAfterRun::ResetAll();
}

void Engine::Frame(double realSeconds) {
    // Read once, so that a suspension that begins or ends in mid-frame counts from the next frame
    // and all the steps of this one agree.
    const bool gameRuns = !isSuspended;
    Time::BeginFrame(realSeconds, gameRuns);
    Device::MoveClock(realSeconds);
    Input::BeginFrame(gameRuns);
    Canvas::FollowScreen();
    Scheduler::DeliverAnswers();

    if (gameRuns) {
        RunGame();
    } else {
        // RunGame sends these itself after the fixed steps, so either branch sends them once a
        // frame.
        EventSystem::SendPointerEvents();
    }

    Lifecycle::FlushDestruction();
    LayoutGroup::RecomputeChanged();
    if (_host) _host->Present();
    if (gameRuns) Scheduler::ResumeRoutines(Scheduler::Phase::EndOfFrame);
    // Last, so that a rejected asset does not cut the rest of the frame short.
    Assets::ThrowIfAnyWasRejected();
}

void Engine::RunGame() {
    Scene::AdvanceLoads();
    Lifecycle::StartNewComponents();
    // May run several times in a frame or not at all, so nothing in here can count on one step per
    // drawn frame.
    while (Time::TakeFixedStep()) {
        Tweens::FixedUpdate();
        Animator::FixedUpdateAll();
        Physics2D::Step();
        Scheduler::ResumeRoutines(Scheduler::Phase::FixedStep);
    }
    EventSystem::SendPointerEvents();
    Lifecycle::UpdateComponents();
    Scheduler::RunTimers();
    Scheduler::ResumeRoutines(Scheduler::Phase::Update);
    Tweens::Update();
    Animator::UpdateAll();
    Rigidbody2D::InterpolateForDrawing();
    ParticleSystem::AdvanceAll();
}

void Engine::SetPaused(bool paused) {
    // The old value comes back from the exchange, so a repeated call ends here and components hear
    // only of changes.
    if (std::exchange(_paused, paused) == paused) return;
    // Ending a pause during a suspension keeps the speakers suspended.
    Device::Speakers().SetSuspended(paused || isSuspended);
    Lifecycle::SendPause(paused);
    if (paused) Preferences::Save();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) Lifecycle::SendFocus(focused);
}

void Engine::SetSuspended(bool suspended) {
    isSuspended = suspended;
    Device::Speakers().SetSuspended(suspended);
}

bool Engine::IsSuspended() {
    return isSuspended;
}

}  // namespace fenwold
