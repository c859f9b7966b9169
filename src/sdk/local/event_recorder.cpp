/*
 * Appends each recorded call to the event file as one line of JSON. Record builds the object,
 * rotates the file if it has grown large, and then opens, writes and flushes it anew each time.
 */
#include "sdk/local/event_recorder.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/reset_after_run.h"

namespace fenwold::sdk {
namespace {

using Json = nlohmann::ordered_json;

bool hasWarned = false;
const ResetAfterRun kReset(hasWarned);

void RotateIfLarge(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // The size is checked before the write, so a file can pass the limit by its last line. A
    // failed rename is ignored, and the old file goes on growing.
    if (!error && size >= EventRecorder::kRotateBytes) std::filesystem::rename(path, path + ".1", error);
}

}  // namespace

void EventRecorder::Record(const std::string& call, const std::string& name, const Parameters& params) const {
    Json line = {{"service", _service}, {"call", call}, {"name", name}, {"params", Json::object()}};
    for (const Parameter& param : params) {
        // A repeated parameter name overwrites the earlier value.
        std::visit([&](const auto& value) { line["params"][param.name] = value; }, param.value);
    }

    const std::string path = Device::DataPath("events.jsonl");
    RotateIfLarge(path);
    // Flushed line by line, so that a killed game leaves everything it sent.
    std::ofstream file(path, std::ios::app);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    file << line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n' << std::flush;
    if (!file && !std::exchange(hasWarned, true)) Log::Warning("Cannot write {}", path);
}

}  // namespace fenwold::sdk
