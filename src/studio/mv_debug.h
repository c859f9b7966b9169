#pragma once

namespace fenwold {

enum class MvColor { White, Black, Red, Green, Blue, Orange, Violet, Aqua, Gray, Magenta, Purple, Yellow };

/// The studio's debug log, which is silent in this game. Diagnostics go to `Log`.
struct MVDebug {
    static void Log(const auto& /*message*/) {}
    static void Log(const auto& /*message*/, MvColor /*color*/) {}
    static void LogWarning(const auto& /*message*/) {}
    static void LogError(const auto& /*message*/) {}
};

}  // namespace fenwold
