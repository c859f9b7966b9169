/*
 * Turns asset names into file paths, trying the overlay folder before the shipped ones. A failure
 * throws and is also remembered, so that `ThrowIfAnyWasRejected` can raise it again after a caller
 * has swallowed the exception.
 */
#include "engine/core/assets.h"

#include <filesystem>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/reset_after_run.h"

namespace fenwold {
namespace {

std::string overlay;
std::string rejection;
const ResetAfterRun kReset(overlay, rejection);

std::vector<std::string> ShippedFolders() {
    // Linux links this path to the running program, so the result does not depend on the working
    // directory.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A build folder links to the sources' assets, and itself holds those that the build makes.
    if (Files::Exists(programFolder / "assets")) return {programFolder / "assets", programFolder};
    // A program in /usr/bin looks in /usr/share/fenwold.
    return {programFolder.parent_path() / "share" / "fenwold"};
}

}  // namespace

std::string Assets::Path(const std::string& name) {
    static const std::vector<std::string> folders = ShippedFolders();
    if (!overlay.empty() && Files::Exists(overlay + "/" + name)) return overlay + "/" + name;
    for (const std::string& folder : folders) {
        if (Files::Exists(folder + "/" + name)) return folder + "/" + name;
    }
    // `Reject` does not return, so no path is needed here. The message names the first folder,
    // though all were tried.
    Reject("Missing asset: " + folders.front() + "/" + name);
}

std::string Assets::Read(const std::string& name) {
    try {
        return Files::Read(Path(name));
    } catch (const std::runtime_error& error) {
        // If `Path` has already rejected the name, this records the same message again; a failed
        // read is first recorded here.
        Reject(error.what());
    }
}

void Assets::Reject(const std::string& message) {
    rejection = message;
    throw std::runtime_error(message);
}

void Assets::ThrowIfAnyWasRejected() {
    if (!rejection.empty()) throw std::runtime_error(rejection);
}

void Assets::Overlay(std::string folder) {
    overlay = std::move(folder);
}

}  // namespace fenwold
