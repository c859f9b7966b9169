/*
 * Fills the game's settings from game_settings.json. Each member must be there: names and ids may
 * not be empty, the parts of the version may not be negative, and the icon has to load. The first
 * one that fails throws, so a half-filled setting is never returned.
 */
#include "scenes/config/config_value.h"
#include "scenes/config/configuration.h"

namespace fenwold {

MVGameSetting LoadGameSetting() {
    const ConfigValue file = ConfigValue::Open("game_settings.json");
    MVGameSetting setting;
    setting.gameName = file["gameName"].Text();
    setting.packageName = file["packageName"].Text();
    setting.gameIcon = file["gameIcon"].Picture();
    setting.majorVersion = file["majorVersion"].Int(0);
    setting.minorVersion = file["minorVersion"].Int(0);
    setting.patchVersion = file["patchVersion"].Int(0);
    setting.testVersion = file["testVersion"].Int(0);
    setting.appstoreId = file["appstoreId"].Text();
    setting.admobId = file["admobId"].Text();
    setting.aoaId = file["aoaId"].Text();
    setting.interId = file["interId"].Text();
    setting.rewardId = file["rewardId"].Text();
    setting.bannerId = file["bannerId"].Text();
    return setting;
}

}  // namespace fenwold
