/*
 * Turns each analytics enum into text by using its numeric value as an index into a list of names.
 * Each list must keep the order of its enum's declaration, without gaps, or values get the wrong
 * name.
 */
#include "services/analytics/analytics_types.h"

#include <initializer_list>

namespace Zephrin::Analytics::Runtime {
namespace {

template <typename Enum>
std::string NameOf(Enum value, std::initializer_list<const char*> names) {
    const auto index = static_cast<std::int32_t>(value);
    // AdsStatus::Loading is 3 and gives "Loading"; a value of 9 lies past that enum's six names
    // and gives "9", and -1 gives "-1".
    return index >= 0 && index < std::ssize(names) ? names.begin()[index] : std::to_string(index);
}

}  // namespace

std::string ToString(FlowType value) {
    return NameOf(value, {"Unknown", "Earn", "Spend"});
}

std::string ToString(StatusType value) {
    // This list has no Unknown in front, so 0 already means Start.
    return NameOf(value, {"Start", "Win", "Lose", "Quit"});
}

std::string ToString(TutorialActionType value) {
    return NameOf(value, {"Unknown", "Start", "Complete"});
}

std::string ToString(AdsActionType value) {
    return NameOf(value,
                  {"Unknown", "ButtonClicked", "Completed", "ShowStart", "RewardReceived", "AdImpression"});
}

std::string ToString(AdsStatus value) {
    return NameOf(value, {"Unknown", "NoNetwork", "NoAds", "Loading", "LoadFailed", "LoadSucceeded"});
}

std::string ToString(AdsType value) {
    return NameOf(value, {"Unknown", "Video", "RewardedVideo", "Playable", "Interstitial", "OfferWall",
                          "Banner", "AppOpen"});
}

}  // namespace Zephrin::Analytics::Runtime
