#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/engine.h"
#include "engine/host/window_host.h"
#include "scenes/start_game.h"

namespace fenwold {
namespace {

constexpr int kLeastWindowSide = 100;
constexpr int kMostWindowSide = 8192;

void Play(const WindowOptions& window, const std::string& dataFolder) {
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
    std::pair<int, int> size;
    bool fullscreen = false;
    CLI::App app("Fenwold: drop fruits into a box, and merge the equal ones.");
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--data-dir", dataFolder, "Keep the save here, and not in your own data folder")
        ->type_name("DIR");
    app.add_option("--size", size, "The window's size, such as 540x960")
        ->delimiter('x')
        ->check(CLI::Range(kLeastWindowSide, kMostWindowSide).description(""))
        ->type_name("WxH");
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    CLI11_PARSE(app, argc, argv);

    try {
        Play({.title = "Fenwold", .width = size.first, .height = size.second, .fullscreen = fullscreen},
             dataFolder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Fenwold cannot run: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
