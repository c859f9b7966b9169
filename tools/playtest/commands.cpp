/*
 * Holds the commands of the playtest scripts, by name. A command reads its arguments from the call
 * in order, acts through the driver or directly on the game, and throws when it cannot do what was
 * asked. What it has to tell goes into `answer`, and `then` asks the caller to quit or kill.
 * Commands such as `save` edit data files, at paths that the driver hands out for editing.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/game_time.h"
#include "engine/host/window_size.h"
#include "engine/render/frame.h"
#include "game/data/database.h"
#include "game/loading/loading_manager.h"
#include "playtest/autoplay.h"
#include "playtest/monkey.h"
#include "playtest/open_panel.h"
#include "playtest/screen_reader.h"

namespace fenwold::playtest {
namespace {

using Json = nlohmann::json;

// The default for `until`. `open` may wait this long twice, once before and once after it opens
// something.
constexpr double kLongestWaitSeconds = 30;

/// For a command that reaches the game without going through the driver.
std::function<void(Call&)> InGame(std::function<void(Call&)> command) {
    // The command is captured by value, since the wrapper lives on in the table long after InGame
    // has returned.
    return [command](Call& call) {
        call.driver.Game();
        command(call);
    };
}

void Until(Call& call) {
    const std::string name = call.args.Word();
    const double seconds = call.args.AtEnd() ? kLongestWaitSeconds : call.args.Number();
    const std::optional<UiPanelType> id = ParseUiPanelType(name);
    // Checked before the wait, so that a misspelt panel fails at once and not after 30 seconds.
    if (!id) throw std::runtime_error("There is no panel " + name);
    if (!call.driver.WaitUntil([&] { return IsPanelReady(*id); }, seconds)) {
        throw std::runtime_error(fmt::format("{} was not ready after {} s; showing: {}", name, seconds,
                                             DescribeState()["panels"].dump()));
    }
}

void Click(Call& call) {
    const std::string name = call.args.Word();
    // This also asks the driver for the game before ReachableButtons looks at the screen, which is
    // why Click needs no InGame.
    if (call.driver.Game().IsPaused()) throw std::runtime_error("A tap would not reach a paused game");
    const std::map<std::string, Vec2> buttons = ReachableButtons();
    if (!buttons.contains(name)) {
        std::string others;
        for (const auto& button : buttons) others += " " + button.first;
        throw std::runtime_error(fmt::format("A tap would not reach {}; it would reach:{}", name, others));
    }
    call.driver.Tap(buttons.at(name));
}

void TapFruit(Call& call) {
    const int level = call.args.Count();
    // The state needs a name of its own: looping over a member of a temporary would leave the loop
    // with a destroyed object.
    const auto state = DescribeState();
    for (const auto& fruit : state["fruits"]) {
        // With several fruits of this level, the first in the state's list is tapped.
        if (fruit["level"] == level) return call.driver.Tap({fruit["screen"][0], fruit["screen"][1]});
    }
    throw std::runtime_error(fmt::format("There is no fruit of level {} in the box", level));
}

void RunAutoplay(Call& call) {
    // The strategy is read in a statement of its own because it comes before the count on the
    // line.
    const Strategy strategy = call.args.Either("random", "aim") ? Strategy::Random : Strategy::Aim;
    call.answer["drops"] = Autoplay(call.driver, strategy, call.args.Count());
}

bool IsSceneUp() {
    // The first load starts only with the first frame.
    return Time::FrameCount() > 0 && !LoadingManager::IsLoading();
}

void Open(Call& call) {
    const std::string name = call.args.Word();
    // The number is optional and loses its fraction, so 2.7 opens with 2.
    const int number = call.args.AtEnd() ? 0 : TruncateToInt(call.args.Number());
    // A load closes every popup and refuses a second load; and the demo is a scene.
    const auto awaitScene = [&] {
        if (!call.driver.WaitUntil(IsSceneUp, kLongestWaitSeconds))
            throw std::runtime_error("The scene did not finish loading");
    };
    // This wait is for a load already under way, and the second is for one that the opening itself
    // starts.
    awaitScene();
    call.answer["opened"] = OpenPanel(name, number);
    awaitScene();
}

// Before the answer, so that whoever reads that finds the save on the disk.
void Quit(Call& call) {
    // A stray argument throws here, while the game is still running.
    call.args.ExpectEnd();
    call.driver.Quit();
    call.then = Call::Then::Quit;
}

void MoveClock(Call& call) {
    const double seconds = call.args.Number();
    // Throws before the clock is moved off the calendar.
    Device::UtcNow().AddSeconds(seconds);
    Device::MoveClock(seconds);
}

void Resize(Call& call) {
    const WindowSize size = WindowSize::Parse(call.args.Word());
    call.driver.Resize(size.width, size.height);
}

void EditSave(Call& call) {
    const Json changes = call.args.Json();
    const std::string path = call.driver.DataFileToEdit("prefs.json");
    Json preferences = Files::Exists(path) ? Json::parse(Files::Read(path)) : Json::object();
    // The save is JSON kept as text inside the JSON of the preferences, so it is parsed and dumped
    // separately. Without a file or a save yet, the changes are applied to an empty object.
    Json save = Json::parse(preferences.value(Database::dataKey, "{}"));
    // A merge patch goes into objects member by member: {"user": {"Level": 3}} leaves the rest of
    // `user` alone. A null removes its member, and a list replaces the old one whole.
    save.merge_patch(changes);
    preferences[Database::dataKey] = save.dump();
    Files::Replace(path, preferences.dump());
}

void EditServices(Call& call) {
    // The text is written as it stands, without being parsed, and takes the place of the whole
    // file, where EditSave merges.
    Files::Replace(call.driver.DataFileToEdit("services.json"), call.args.Rest());
}

void Expect(Call& call) {
    // The pointer must be taken first, because Json uses up all that is left of the line.
    const std::string pointer = call.args.Word();
    ExpectState(pointer, call.args.Json());
}

void ExpectBetween(Call& call) {
    const std::string pointer = call.args.Word();
    const double least = call.args.Number();
    // The lower limit already has its own statement, so only one argument here still reads from
    // the line and the two limits cannot change places.
    ExpectStateBetween(pointer, least, call.args.Number());
}

void ExpectEventCount(Call& call) {
    const int count = call.args.Count();
    // Only the file is read, so this works without InGame, also between two starts.
    ExpectEvents(call.driver.DataPath("events.jsonl"), count, call.args.Json());
}

}  // namespace

// Built at the first call and kept until the program ends, so references to it stay valid. A new
// command that touches the game other than through the driver belongs inside InGame; those left
// bare use the driver, ask for the game themselves or need none, as `kill` and `expect-log` do.
const std::map<std::string, std::function<void(Call&)>>& Commands() {
    static const std::map<std::string, std::function<void(Call&)>> kCommands = {
        // The player.
        {"wait", [](Call& call) { call.driver.Wait(call.args.Number()); }},
        {"until", Until},
        {"press", [](Call& call) { call.driver.Press(call.args.Place()); }},
        {"move", [](Call& call) { call.driver.Move(call.args.Place()); }},
        {"release", [](Call& call) { call.driver.Release(); }},
        {"tap", [](Call& call) { call.driver.Tap(call.args.Place()); }},
        {"click", Click},
        {"tap-fruit", InGame(TapFruit)},
        {"drop", [](Call& call) { Drop(call.driver, Clamp01(static_cast<float>(call.args.Number()))); }},
        {"autoplay", RunAutoplay},
        {"monkey", [](Call& call) { RunMonkey(call.driver, call.args.Count()); }},
        {"ads", [](Call& call) { call.driver.ads.automatic = call.args.Either("auto", "manual"); }},
        {"ad",
         InGame([](Call& call) { AdWatcher::CloseAd(call.driver, call.args.Either("finish", "skip")); })},
        {"open", InGame(Open)},
        {"quit", InGame(Quit)},

        // The device.
        {"pause", [](Call& call) { call.driver.Game().SetPaused(true); }},
        {"resume", [](Call& call) { call.driver.Game().SetPaused(false); }},
        {"blur", [](Call& call) { call.driver.Game().SetFocused(false); }},
        {"focus", [](Call& call) { call.driver.Game().SetFocused(true); }},
        {"offline", InGame([](Call&) { Device::SetNetworkReachable(false); })},
        {"online", InGame([](Call&) { Device::SetNetworkReachable(true); })},
        {"clock", InGame(MoveClock)},
        {"size", Resize},
        {"kill", [](Call& call) { call.then = Call::Then::Kill; }},

        // Between two starts.
        {"restart", [](Call& call) { call.driver.Quit(); }},
        {"seed", [](Call& call) { call.driver.SetSeed(static_cast<std::uint64_t>(call.args.Count())); }},
        {"save", EditSave},
        {"services", EditServices},

        // Looking.
        {"shot", InGame([](Call& call) { TakeScreenshot().SavePng(call.args.Rest()); })},
        {"state", InGame([](Call& call) { call.answer = DescribeState(); })},
        {"expect", InGame(Expect)},
        {"expect-between", InGame(ExpectBetween)},
        {"expect-no", InGame([](Call& call) { ExpectNotInState(call.args.Word()); })},
        {"expect-events", ExpectEventCount},
        {"expect-log", [](Call& call) { call.log.ExpectNext(call.args.Rest()); }},
    };
    return kCommands;
}

}  // namespace fenwold::playtest
