/*
 * Counts error lines, then hands each line to the tap if one is set, else to an spdlog logger on
 * standard error.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace fenwold {
namespace {

int errorCount = 0;
Log::Tap redirection;

spdlog::logger MakeLogger() {
    spdlog::logger logger("fenwold", std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger.set_pattern("[%H:%M:%S.%e] [%l] %v");
    return logger;
}

spdlog::level::level_enum ToSpdlog(Log::Level level) {
    if (level == Log::Level::Error) return spdlog::level::err;
    return level == Log::Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    // Counted before the line is handed on, so redirected errors count too.
    if (level == Level::Error) ++errorCount;
    redirection ? redirection(level, line) : WriteToConsole(level, line);
}

void Log::WriteToConsole(Level level, std::string_view line) {
    // Made at the first line for the console and kept from then on.
    static spdlog::logger logger = MakeLogger();
    // The text goes in as a plain string, so braces in it are printed as they stand.
    logger.log(ToSpdlog(level), line);
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::Redirect(Tap tap) {
    redirection = std::move(tap);
}

}  // namespace fenwold
