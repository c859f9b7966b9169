#pragma once

#include <cstdint>
#include <string>

namespace Zephrin::Analytics::Runtime {

enum class FlowType : std::int32_t { Unknown, Earn, Spend };
enum class StatusType : std::int32_t { Start, Win, Lose, Quit };
enum class TutorialActionType : std::int32_t { Unknown, Start, Complete };
enum class AdsActionType : std::int32_t {
    Unknown,
    ButtonClicked,
    Completed,
    ShowStart,
    RewardReceived,
    AdImpression
};
enum class AdsStatus : std::int32_t { Unknown, NoNetwork, NoAds, Loading, LoadFailed, LoadSucceeded };
enum class AdsType : std::int32_t {
    Unknown,
    Video,
    RewardedVideo,
    Playable,
    Interstitial,
    OfferWall,
    Banner,
    AppOpen
};

/// A member's name, or the number of a value that is no member. These texts end up in events and in
/// preference keys, so renaming a member changes what dashboards and old saves see.
std::string ToString(FlowType value);
std::string ToString(StatusType value);
std::string ToString(TutorialActionType value);
std::string ToString(AdsActionType value);
std::string ToString(AdsStatus value);
std::string ToString(AdsType value);

}  // namespace Zephrin::Analytics::Runtime
