#pragma once

#include <vector>

#include "studio/mv_behaviour.h"

namespace fenwold {

class ParticleSystem;
class Pet;
class Slider;
class Text;

/// The pet on the home screen, which the player raises a level at a time.
class PetCareController : public MVBehaviour {
public:
    /// Shows the pet of the saved level.
    void Init();
    /// For coins or, if there are too few, for a video.
    void UpgradePet();
    /// Not during an upgrade.
    void PlayActionAnim();
    void UpdatePrice(bool /*succeeded*/ = true);

    /// Of the pet that is shown.
    int CurrentPetLevel() const;

    /// Level 1 first.
    std::vector<Ref<Pet>> pets;
    Ref<Slider> progressSlider;
    Ref<Text> progressText;
    Ref<Text> upgradePriceText;
    Ref<SceneObject> upgradeBtn;
    Ref<SceneObject> adsIcon;
    Ref<ParticleSystem> chargeFx;
    Ref<ParticleSystem> upgradeFx;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int MaxLevel() const { return static_cast<int>(pets.size()); }
    void SetPetLevel(int level);
    void UpdateProgress();
    void OnUpgradePaid();
    Routine UpgradeRoutine();

    Ref<Pet> _currentPet;
    int _currentUpgradePrice = 0;
    /// False exactly while an upgrade holds the interface.
    bool _canPlayActionAnim = true;
};

}  // namespace fenwold
