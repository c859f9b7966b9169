#pragma once

#include <string>

#include "engine/core/template.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class Image;

/// Scatters coins, which then fly to the coin icon. Each pays its share as it arrives.
class MoneyClaimFx : public MVBehaviour {
public:
    Ref<Transform> moneyIcon;
    Ref<Transform> spawnTrans;
    /// Opposite corners of the box in which the coins first land.
    Ref<Transform> maxRdTrans;
    Ref<Transform> minRdTrans;
    Template<Image> moneyIconPrefab;

    /// Pays `value` in `loops` coins, `interval` seconds apart; fewer than one throws std::invalid_argument.
    /// `position` is for analytics. With `spawn`, the coins appear and land around it instead of
    /// `spawnTrans`.
    void ClaimMoney(int value, std::string position, Ref<Transform> spawn, int loops, float interval);

private:
    Routine ClaimRoutine(int value, Vec3 offset, int loops, float interval, std::string position);
    void SpawnCoin(int value, Vec3 offset, const std::string& position);
    Vec3 DrawLandingPoint();
    void OnCoinArrived(Transform& coin, int value, const std::string& position);

    Vec3 _maxRdPos;
    Vec3 _minRdPos;
};

}  // namespace fenwold
