#pragma once

#include <string>

namespace fenwold {

/// The files that ship with the game, by names such as "config/pet.json", "art/icons/coin.svg",
/// "sounds/claim.wav" or "fonts/Quicksand-Bold.ttf". They are found from the program's own place, in the
/// build folder as well as installed.
class Assets {
public:
    /// Throws std::runtime_error naming the file if there is none.
    static std::string Path(const std::string& name);
    static std::string Read(const std::string& name);

    /// Until the run ends, files in `folder` stand in for the shipped ones of the same name.
    static void Overlay(std::string folder);
};

}  // namespace fenwold
