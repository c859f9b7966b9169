#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/host/window_host.h"
#include "engine/host/window_size.h"
#include "playtest/commands.h"

namespace fenwold::playtest {
namespace {

struct Options {
    std::string dataFolder;
    std::string size = "540x960";
    std::uint64_t seed = 1;
    std::string clock = "2026-03-05T12:00:00";
    bool window = false;
    std::string script;
};

enum class Outcome { Ended, Quit, Failed };

void Carry(Call& call) {
    try {
        const std::string name = call.args.Word();
        if (!Commands().contains(name)) throw std::runtime_error("There is no command " + name);
        Commands().at(name)(call);
        call.args.ExpectEnd();
    } catch (const std::exception& error) {
        call.answer = {{"ok", false}, {"error", error.what()}};
        call.then = Call::Then::GoOn;
    }
}

Outcome RunScript(Driver& driver, LogReader& log, const std::string& path) {
    const bool interactive = path == "-";
    std::ifstream file;
    if (!interactive) file.open(path);
    std::istream& script = interactive ? std::cin : file;
    if (!script) throw std::runtime_error("Cannot open " + path);

    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        Call call{driver, log, Arguments(line)};
        if (call.args.AtEnd()) continue;
        Carry(call);
        const bool stops = !interactive && call.answer["ok"] == false;
        if (stops) call.answer["line"] = number;
        std::cout << call.answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        if (stops) {
            fmt::print(stderr, "{}:{}: {}\n    {}\n", path, number, line,
                       call.answer["error"].get<std::string>());
            return Outcome::Failed;
        }
        if (call.then == Call::Then::Kill) std::_Exit(EXIT_SUCCESS);
        if (call.then == Call::Then::Quit) return Outcome::Quit;
    }
    // Even an empty script starts the game once.
    driver.Game();
    return Outcome::Ended;
}

int Run(const Options& options) {
    const WindowSize size = WindowSize::Parse(options.size);
    std::optional<TemporaryFolder> temporary;
    const std::string folder = options.dataFolder.empty() ? temporary.emplace().Path() : options.dataFolder;

    std::optional<WindowHost> window;
    if (options.window) window.emplace(WindowOptions{"Fenwold playtest", size.width, size.height});
    EngineOptions engineOptions =
        window ? window->OptionsFor(folder) : EngineOptions{folder, size.width, size.height};
    engineOptions.seed = options.seed;
    engineOptions.clock = DateTime::Parse(options.clock);
    if (!engineOptions.clock) throw std::runtime_error("--clock is not a date and time: " + options.clock);

    LogReader log;
    Driver driver(engineOptions, window ? &*window : nullptr);
    try {
        const Outcome outcome = RunScript(driver, log, options.script);
        if (outcome == Outcome::Ended && window) window->Run(driver.Game());
        return outcome == Outcome::Failed ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const WindowClosed&) {
        return EXIT_SUCCESS;
    }
}

}  // namespace
}  // namespace fenwold::playtest

int main(int argc, char** argv) {
    fenwold::playtest::Options options;
    CLI::App app("Plays Fenwold under a script. tests/play/README.md lists the commands.");
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--data-dir", options.dataFolder, "The data folder; a temporary one otherwise");
    app.add_option("--size", options.size, "The screen, as WxH")->capture_default_str();
    app.add_option("--seed", options.seed, "The seed of every random draw")->capture_default_str();
    app.add_option("--clock", options.clock, "The local time at the start")->capture_default_str();
    app.add_flag("--window", options.window, "Play in a window, in real time");
    app.add_option("script", options.script, "The script, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        return fenwold::playtest::Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
