#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "services/analytics/analytics_types.h"
#include "services/analytics/extra_param.h"

// One record for each kind of fact. A text that does not apply is empty; durations are in seconds.
namespace Zephrin::Analytics::Runtime {

struct ProgressParam {
    int Level = 0;
    std::string GameMode;
    StatusType Status = StatusType::Start;
    /// The reason of a loss.
    std::string StatusNote;
    double Duration = 0;
    int MoveUsed = 0;
    int LivesUsed = 0;
    int HintUsed = 0;
};

struct ResourceParam {
    Runtime::FlowType FlowType = Runtime::FlowType::Unknown;
    std::string Currency;
    /// Where in the game it moved.
    std::string Position;
    double Amount = 0;
    /// Of this currency and flow, this movement included.
    double Total = 0;
};

struct ItemParam {
    Runtime::FlowType FlowType = Runtime::FlowType::Unknown;
    std::string Name;
    std::string Position;
    double Amount = 0;
    double Total = 0;
};

struct TutorialParam {
    std::string Id;
    TutorialActionType ActionType = TutorialActionType::Unknown;
    fenwold::TimeSpan Duration;
};

struct AdsParam {
    AdsActionType ActionType = AdsActionType::Unknown;
    Runtime::AdsType AdsType = Runtime::AdsType::Unknown;
    /// The network that served the ad.
    std::string AdsSDK;
    /// The mediation platform through which it came.
    std::string Platform;
    double ValueInUSD = 0;
    std::string Placement;
    double Duration = 0;
    /// The ad's load state when its button was pressed.
    AdsStatus Status = AdsStatus::Unknown;
};

struct CustomParam {
    std::string EventName;
    std::optional<ExtraParams> Body;
};

std::string ToString(const ProgressParam& record);
std::string ToString(const ResourceParam& record);
std::string ToString(const ItemParam& record);
std::string ToString(const TutorialParam& record);
std::string ToString(const AdsParam& record);
std::string ToString(const CustomParam& record);

}  // namespace Zephrin::Analytics::Runtime
