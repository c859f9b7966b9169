/*
 * Reads commands one line at a time from a file or standard input, carries each out, and prints
 * one line of JSON for it. RunScript holds the loop; Carry runs a single command and turns an
 * exception into an answer. They meet in the Call, whose `then` tells the loop whether to go on or
 * with which outcome to stop. One LogReader serves the whole run.
 */
#include "playtest/script.h"

#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "playtest/commands.h"

namespace fenwold::playtest {
namespace {

// StartFailed fails the run even where `afterFailure` would let it go on. Leftover words are
// looked for only after the command has taken its own, so its work is already done by then.
void Carry(Call& call, Call::Then afterFailure) {
    try {
        const std::string name = call.args.Word();
        if (!Commands().contains(name)) throw std::runtime_error("There is no command " + name);
        Commands().at(name)(call);
        call.args.ExpectEnd();
    } catch (const std::exception& error) {
        call.answer = {{"ok", false}, {"error", error.what()}};
        call.then = dynamic_cast<const StartFailed*>(&error) ? Call::Then::Fail : afterFailure;
    }
}

/// With a space after each colon and comma, which the library writes only in its form of many lines.
std::string OnOneLine(const nlohmann::ordered_json& answer) {
    // A newline after a comma becomes a space and the others vanish. Newlines inside strings are
    // escaped by the dump, so they never get here.
    std::string line;
    for (const char letter : answer.dump(0, ' ', false, nlohmann::json::error_handler_t::replace)) {
        if (letter != '\n') {
            line += letter;
        } else if (line.back() == ',') {
            line += ' ';
        }
    }
    return line;
}

void AwaitStandardInput(Driver& driver) {
    constexpr int kIdleMilliseconds = 50;
    // Lines already buffered by the stream are invisible to poll, hence the look at in_avail
    // first.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (std::cin.rdbuf()->in_avail() <= 0 && poll(&input, 1, kIdleMilliseconds) <= 0) driver.Idle();
}

}  // namespace

Outcome RunScript(Driver& driver, const std::string& path) {
    const bool interactive = path == "-";
    // Only a buffer of its own lets the stream say whether it holds a line already.
    std::ios::sync_with_stdio(false);
    std::istringstream file(interactive ? "" : Files::Read(path));
    LogReader log;

    for (int number = 1;; ++number) {
        if (interactive) AwaitStandardInput(driver);
        std::string line;
        if (!std::getline(interactive ? std::cin : file, line)) return Outcome::Ended;
        Call call{driver, log, Arguments(line)};
        if (call.args.AtEnd()) continue;

        Carry(call, interactive ? Call::Then::GoOn : Call::Then::Fail);
        // Blank lines are counted too, so the number fits the file.
        if (call.then == Call::Then::Fail) call.answer["line"] = number;
        std::cout << OnOneLine(call.answer) << std::endl;
        if (call.then == Call::Then::Kill) return Outcome::Killed;
        if (call.then == Call::Then::Quit) return Outcome::Quit;
        if (call.then == Call::Then::Fail) {
            fmt::print(stderr, "{}, line {}: {}\n    {}\n", path, number, line,
                       call.answer["error"].get<std::string>());
            return Outcome::Failed;
        }
    }
}

}  // namespace fenwold::playtest
