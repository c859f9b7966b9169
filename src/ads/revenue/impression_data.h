#pragma once

#include <string>

#include "services/ad_types.h"

namespace MorvaneSdk {

using fenwold::AdsType;

/// One paid impression.
struct ImpressionData {
    std::string AdFormat;
    std::string AdUnitIdentifier;
    std::string CountryCode;
    std::string NetworkName;
    /// With its prefix; empty for banners and app-open ads.
    std::string Placement;
    /// In US dollars.
    double Revenue = 0;
};

constexpr const char* AdFormatName(AdsType type) {
    switch (type) {
        case AdsType::RewardedVideo:
            return "video_reward";
        case AdsType::Interstitial:
            return "interstitial";
        case AdsType::Banner:
            return "banner";
        case AdsType::AppOpen:
            return "app_open";
        default:
            return "unknown";
    }
}

}  // namespace MorvaneSdk
