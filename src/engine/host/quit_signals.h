#pragma once

namespace fenwold {

/// Turns the signals that would end the program on the spot into a request to quit, so that the game is
/// saved.
class QuitSignals {
public:
    /// From here on. Forgets any earlier request.
    static void Catch();
    static bool Received();
};

}  // namespace fenwold
