#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/math.h"
#include "studio/ui/ui_panel_type.h"

namespace fenwold::playtest {

// What a player can tell by looking. Places are shares of the screen from its top left.

Vec2 PlaceOfPixel(Vec2 pixel);
Vec2 PlaceOfWorldPoint(Vec3 point);
/// The buttons that a tap would reach now, as "Panel/Button", with their centres.
std::map<std::string, Vec2> ReachableButtons();
/// The named labels that can be seen, as "Panel/label". Namesakes follow as "Panel/label.1" and so on.
std::map<std::string, std::string> VisibleTexts();
bool IsPopupShowing();
/// Showing, at rest, and behind neither the loading screen nor an ad.
bool IsPanelReady(UiPanelType id);

/// The answer to the `state` command.
nlohmann::ordered_json DescribeState();

}  // namespace fenwold::playtest
