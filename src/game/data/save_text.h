#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/game_data.h"

namespace fenwold {

/// The document as one line of JSON. This is a stored format: the names, their order and the forms of numbers
/// and dates must stay as they are.
std::string WriteSaveText(const GameData& data);

/// Members are matched ignoring case; a missing or null one keeps its default, and an unknown one is skipped.
/// An empty text, or `null`, is no document. Throws std::runtime_error if the text is not JSON or a value is
/// of the wrong kind.
std::optional<GameData> ReadSaveText(std::string_view text);

}  // namespace fenwold
