/*
 * Collects reset functions as statics are initialized and runs them in the order registered.
 */
#include "engine/core/reset_after_run.h"

#include <vector>

namespace fenwold {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Created on first call, so statics in any file can register, whatever order the files are
    // initialized in.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

ResetAfterRun ResetAfterRun::Calling(std::function<void()> reset) {
    Register(std::move(reset));
    return ResetAfterRun();
}

void ResetAfterRun::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetAfterRun::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace fenwold
