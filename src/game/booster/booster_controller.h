#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/booster_type.h"
#include "studio/events/event_channel.h"
#include "studio/singleton.h"

namespace fenwold {

class Animator;
class Camera;
class Fruit;
class FruitSpawner;
class VirtualCamera;

/// Runs the four boosters. Two of them wait for a tap on a fruit, and the shake takes a while; until such a
/// one has finished, the dropper does not aim and neither of the others starts.
class BoosterController : public MVSingletonDestroy<BoosterController> {
public:
    void RemoveSmallFruits();
    void StartRemoveOneFruit();
    void StartUpgradeOneFruit();
    void Shake();

    /// Whether the booster has anything to act on. `message` is what to tell the player if not.
    bool CanUseBooster(BoosterType type, std::string& message) const;
    /// Spends one of the stock, if there is any: a use without stock was paid for with a video.
    void OnUseBooster(BoosterType type);
    bool IsUsingBooster() const { return IsWaitingForTap() || _isShaking; }
    bool IsShaking() const { return _isShaking; }
    const std::vector<Ref<Fruit>>& Fruits() const;

    /// While play has ended a tap mode takes no tap, and goes on if play resumes.
    bool HasPlayEnded() const { return _hasPlayEnded; }
    void SetPlayEnded(bool ended) { _hasPlayEnded = ended; }

    Ref<FruitSpawner> fruitSpawner;
    LayerMask fruitLayer;
    Ref<Animator> boxAnimator;
    Ref<VirtualCamera> vCam;
    EventRef<VoidEvent> onStartUsingBooster;
    EventRef<VoidEvent> onEndUsingBooster;
    EventRef<FruitEvent> onFruitMerged;
    EventRef<IntEvent> onAddScore;

protected:
    void Start() override;
    void Update() override;

private:
    bool IsWaitingForTap() const { return _isRemovingFruit || _isUpgradingFruit; }
    bool AllowsAiming() const;
    bool IsTarget(BoosterType type, const Fruit& fruit) const;
    bool HasTarget(BoosterType type) const;

    void OfferTargets(BoosterType type);
    void HideTargets();
    Ref<Fruit> TappedFruit() const;
    void RemoveFruit(Fruit& fruit);
    void UpgradeFruit(Fruit& fruit);
    void EndTapMode();
    Routine ShakeRoutine();

    bool _isRemovingFruit = false;
    bool _isUpgradingFruit = false;
    bool _isShaking = false;
    bool _hasPlayEnded = false;
    std::int64_t _tapModeEndFrame = -1;
    Ref<Camera> _mainCam;
};

}  // namespace fenwold
