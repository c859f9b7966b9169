#pragma once

#include <memory>
#include <string>

#include "studio/mv_behaviour.h"

namespace fenwold {

class Image;
class Text;
struct RewardBase;

/// Shows one reward: its icon and how many.
class RewardUI : public MVBehaviour {
public:
    void Init(std::shared_ptr<const RewardBase> reward);
    /// Pays the reward. `position` tells analytics where it was earned.
    void Claim(const std::string& position) const;

    Ref<Image> icon;
    Ref<Text> value;

private:
    std::shared_ptr<const RewardBase> _reward;
};

}  // namespace fenwold
