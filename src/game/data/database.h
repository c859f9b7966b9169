#pragma once

#include <optional>

#include "engine/core/delegate.h"
#include "game/data/game_data.h"

namespace fenwold {

/// Holds the one save document of the run, and moves it to and from the preferences store.
class Database {
public:
    static constexpr const char* dataKey = "GameData";

    /// Set when the game manager wakes.
    static std::optional<GameData> data;
    /// Given a copy of the document just before each write, to put the unfinished game in as it is to be
    /// stored. The gameplay scene's box save sets it, so that whoever saves, the box and the score that reach
    /// the store come from one moment of play.
    static Delegate<void(GameData& stored)> beforeWrite;

    /// Writes the whole document to disk. Nothing while there is none.
    static void SaveData();
    /// The stored document, if there is one; `data` is left alone. A stored value that cannot be read is kept
    /// aside under another key and reported in the log.
    static std::optional<GameData> LoadData();
};

}  // namespace fenwold
