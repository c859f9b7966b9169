/*
 * Reduces the end of the rank curve to a straight line and solves it for the rank, so `OnValidate`
 * must run before `GetMaxRankAtZeroScore`.
 */
#include "game/config/extra_feature_config.h"

#include <stdexcept>

#include "studio/utils/geometry.h"

namespace fenwold {

void ExtraFeatureConfig::OnValidate() {
    if (rankToScoreCurve.Keys().size() < 2) throw std::logic_error("The rank curve needs at least two keys");
    Utils::SetCurveLinear(rankToScoreCurve);
    const Keyframe& last = rankToScoreCurve.Keys().rbegin()[0];
    const Keyframe& previous = rankToScoreCurve.Keys().rbegin()[1];
    // Keys (100, 500) and (200, 300) give a = 200 / -100 = -2 and b = 300 + 400 = 700. An offset
    // of 100 then reaches score 0 at rank -800 / -2 = 400.
    a = (previous.value - last.value) / (previous.time - last.time);
    b = last.value - last.time * a;
}

float ExtraFeatureConfig::GetMaxRankAtZeroScore(int scoreOffset) const {
    return (-b - static_cast<float>(scoreOffset)) / a;
}

}  // namespace fenwold
