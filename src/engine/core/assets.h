#pragma once

#include <string>

namespace fenwold {

/// The files that ship with the game, by names such as "config/pet.json", "art/icons/coin.svg",
/// "sounds/claim.wav" or "fonts/Quicksand-Bold.ttf". They are found from the program's own place, in the
/// build folder as well as installed.
class Assets {
public:
    /// Rejects a file that is missing or cannot be read.
    static std::string Path(const std::string& name);
    static std::string Read(const std::string& name);

    /// For a reader that cannot use a file: throws `message`, which names it. The game cannot do without its
    /// assets, so the run ends with this frame even if the exception is caught.
    [[noreturn]] static void Reject(const std::string& message);
    static void ThrowIfAnyWasRejected();

    /// Until the run ends, files in `folder` stand in for the shipped ones of the same name.
    static void Overlay(std::string folder);
};

}  // namespace fenwold
