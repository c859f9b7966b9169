/*
 * Moves the save document between memory and the preferences store as one JSON text.
 */
#include "game/data/database.h"

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/reset_after_run.h"
#include "game/data/save_text.h"

namespace fenwold {

std::optional<GameData> Database::data;
Delegate<void(GameData&)> Database::beforeWrite;
static const ResetAfterRun kDatabaseStatics(Database::data, Database::beforeWrite);

void Database::SaveData() {
    if (!data) return;
    if (beforeWrite) {
        // The hook edits a copy, so what it puts in for storage does not alter the live document.
        GameData stored = *data;
        beforeWrite(stored);
        Preferences::SetString(dataKey, WriteSaveText(stored));
    } else {
        Preferences::SetString(dataKey, WriteSaveText(*data));
    }
    Preferences::Save();
}

std::optional<GameData> Database::LoadData() {
    if (!Preferences::HasKey(dataKey)) return {};
    try {
        const std::optional<std::string> text = Preferences::TryGetString(dataKey);
        // Thrown to the handler below, so a value that is not text is set aside just like one that
        // fails to parse.
        if (!text) throw std::runtime_error("it is not a text");
        return ReadSaveText(*text);
    } catch (const std::runtime_error& error) {
        Log::Error("The saved game is unreadable and is kept as \"{}\": {}", Preferences::KeepAside(dataKey),
                   error.what());
        return {};
    }
}

}  // namespace fenwold
