/*
 * Turns the command line into one playtest run and its result into an exit code. `main` parses and
 * checks the options, then `Run` sets up the folder, the optional window and the `Driver`, and
 * hands the script to `RunScript`. Errors thrown on the way are printed by `main` and end in
 * failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/host/window_host.h"
#include "engine/host/window_size.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace fenwold::playtest {
namespace {

// The initial values double as the defaults that the help text shows.
struct Options {
    std::string dataFolder;
    std::string size = "540x960";
    std::uint64_t seed = 1;
    std::string clock = "2026-03-05T12:00:00";
    bool window = false;
    std::string script;
};

// For the command line: what is wrong with the text, or nothing.
std::string CheckSize(const std::string& text) {
    // CLI11 takes an empty string from a check as acceptance and any other as the error to show.
    try {
        WindowSize::Parse(text);
        return "";
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
}

std::string CheckClock(const std::string& text) {
    return DateTime::Parse(text)
               ? ""
               : fmt::format("\"{}\" is not a date and time such as {}", text, Options().clock);
}

int Run(const Options& options) {
    const WindowSize size = WindowSize::Parse(options.size);
    // Declared before the window and the driver, so it is destroyed after them, once the engine
    // has let go of the folder.
    std::optional<TemporaryFolder> temporary;
    const std::string folder = options.dataFolder.empty() ? temporary.emplace().Path() : options.dataFolder;

    std::optional<WindowHost> window;
    if (options.window) window.emplace(WindowOptions{"Fenwold playtest", size.width, size.height});
    EngineOptions engineOptions =
        window ? window->OptionsFor(folder) : EngineOptions{folder, size.width, size.height};
    engineOptions.seed = options.seed;
    engineOptions.clock = DateTime::Parse(options.clock);

    Driver driver(engineOptions, window ? &*window : nullptr);
    try {
        const Outcome outcome = RunScript(driver, options.script);
        if (outcome == Outcome::Killed) {
            // `std::_Exit` runs no destructors, so the temporary folder has to go by hand first.
            // With a folder from the command line this does nothing.
            temporary.reset();
            std::_Exit(EXIT_SUCCESS);
        }
        if (outcome == Outcome::Ended) {
            // Even an empty script starts the game once.
            Engine& game = driver.Game();
            if (window) {
                // The script may have left the game paused, and from here the person at the window
                // plays on.
                game.SetPaused(false);
                window->Run(game);
            }
        }
        return outcome == Outcome::Failed ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const WindowClosed&) {
        // Closing the window is a normal end. `WindowClosed` is not a `std::exception`, so the
        // handler in `main` would not catch it.
        return EXIT_SUCCESS;
    }
}

}  // namespace
}  // namespace fenwold::playtest

int main(int argc, char** argv) {
    using namespace fenwold::playtest;

    Options options;
    CLI::App app("Plays Fenwold under a script. tests/play/README.md lists the commands.");
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--data-dir", options.dataFolder, "The data folder; a temporary one otherwise");
    app.add_option("--size", options.size, "The screen, as WxH")->check(CheckSize)->capture_default_str();
    app.add_option("--seed", options.seed, "The seed of every random draw")->capture_default_str();
    app.add_option("--clock", options.clock, "The local time at the start")
        ->check(CheckClock)
        ->capture_default_str();
    app.add_flag("--window", options.window, "Play in a window, in real time");
    app.add_option("script", options.script, "The script, or - for standard input")->required();
    // On a bad option, or when help is asked for, this macro prints the message and returns from
    // `main`.
    CLI11_PARSE(app, argc, argv);

    try {
        return Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
