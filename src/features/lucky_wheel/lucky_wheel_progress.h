#pragma once

#include "studio/mv_behaviour.h"
#include "studio/utils/serialized_dictionary.h"

namespace fenwold {

class LuckyWheelProgressReward;
class Slider;
class Text;

/// The bar that counts spins past its milestones.
class LuckyWheelProgress : public MVBehaviour {
public:
    Ref<Slider> progressSlider;
    Ref<Text> progressTxt;
    /// By the count of spins that reaches each.
    SerializedDictionary<int, Ref<LuckyWheelProgressReward>> rewardMap;

    /// Shows the saved count at once.
    void Init();
    /// Slides to the saved count.
    void UpdateProgress();

    // The milestones' responses. A milestone is only a mark, so they grant nothing.
    void ClaimReward1() {}
    void ClaimReward2() {}
    void ClaimReward3() {}

private:
    int Progress() const;
    void UpdateLabel();
    void OnSliderArrived();
};

}  // namespace fenwold
