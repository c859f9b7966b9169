#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "studio/ui/panel.h"

namespace fenwold {

class LuckyWheelProgress;
class MVButton;
class Text;
class WheelItem;

/// A wheel of coin prizes, spun for free once in a while and for a video at any time. A spin runs to its end
/// and pays whether or not the popup stays open; a save ends it at once, so that the stored spin has its
/// prize.
class PopupLuckyWheel : public Panel<PopupLuckyWheel, UiPanelType::PopupLuckyWheel> {
public:
    static constexpr float kSliceDegrees = 45;
    /// The count of spins starts again after this many.
    static constexpr int kSpinsPerRound = 10;

    /// Counter-clockwise from the pointer, while the wheel's angle is 0.
    std::vector<Ref<WheelItem>> wheelItems;
    /// The wheel.
    Ref<Transform> spin;
    /// For the free spin.
    Ref<MVButton> spinBtn;
    Ref<Text> spinBtnLabel;
    /// The chance of landing on the gift, in percent.
    float giftRate = 0;
    Ref<LuckyWheelProgress> luckyWheelProgress;

    /// Seconds until the next free spin; negative once it is ready.
    static int GetRemainTime();

    void FreeSpin();
    void SpinAds();
    /// While the wheel turns, this spin waits its turn.
    void Spin();

    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init() override;
    void InitItems();
    void UpdateSpinBtn();
    int SliceCount() const { return static_cast<int>(wheelItems.size()); }
    int GetRandomCoinItemIndex() const;
    void OnWheelStopped(WheelItem& prize);
    void FinishSpins();

    bool _isSpinning = false;
    int _giftRewardIndex = 0;
    /// Earned by a video that ended while the wheel was turning.
    int _waitingSpins = 0;
    Tween _turn;
};

}  // namespace fenwold
