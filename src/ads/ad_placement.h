#pragma once

namespace fenwold {

/// Where the game asks for ads. Remote configuration and analytics know the placements by these names.
struct AdPlacement {
    // Interstitials.
    static constexpr const char* kBreakAds = "BreakAds";
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kEndLevel = "EndLevel";
    static constexpr const char* kBackToHome = "BackToHome";

    // Rewarded videos.
    static constexpr const char* kContinue = "Continue";
    static constexpr const char* kUseBooster = "UseBooster";
    static constexpr const char* kUpgradePet = "UpgradePet";
    static constexpr const char* kSkipDailyRewardDay = "SkipDailyRewardDay";
    static constexpr const char* kUpRankToNextTier = "UpRankToNextTier";
    static constexpr const char* kSpinLuckyWheelAds = "SpinLuckyWheelAds";
    static constexpr const char* kClaimOfflineRewardAds = "ClaimOfflineRewardAds";
    static constexpr const char* kClaimOnlineGiftAds = "ClaimOnlineGiftAds";
};

}  // namespace fenwold
