/*
 * Reads the options from the command line, then opens a window host, builds the engine on it,
 * starts the game and runs it. A bad option ends the program with the parser's message, and a
 * later exception with one line on stderr and a failure code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/engine.h"
#include "engine/host/window_host.h"
#include "engine/host/window_size.h"
#include "scenes/start_game.h"

namespace fenwold {
namespace {

void ReadSize(const std::string& text, WindowOptions& window) {
    try {
        const WindowSize size = WindowSize::Parse(text);
        window.width = size.width;
        window.height = size.height;
    } catch (const std::invalid_argument& error) {
        // CLI11_PARSE catches only the parser's own errors, so a bad size must become one to be
        // reported with the help text.
        throw CLI::ValidationError("--size", error.what());
    }
}

void Play(const WindowOptions& window, const std::string& dataFolder) {
    // The host is made first and so is destroyed last, after the engine that was built from its
    // options.
    WindowHost host(window);
    Engine engine(host.OptionsFor(dataFolder.empty() ? WindowHost::DefaultDataFolder() : dataFolder));
    StartGame();
    host.Run(engine);
}

}  // namespace
}  // namespace fenwold

int main(int argc, char** argv) {
    using namespace fenwold;

    std::string dataFolder;
    WindowOptions window{.title = "Fenwold"};
    CLI::App app("Fenwold: drop fruits into a box, and merge the equal ones.");
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--data-dir", dataFolder, "Keep the save here, and not in your own data folder")
        ->type_name("DIR");
    const auto readSize = [&](const std::string& text) { ReadSize(text, window); };
    app.add_option_function<std::string>("--size", readSize, "The size of the window, such as 540x960")
        ->type_name("WxH");
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    // Returns from main itself on an error, and also on --help, with the parser's exit code.
    CLI11_PARSE(app, argc, argv);

    try {
        Play(window, dataFolder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Fenwold cannot run: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
