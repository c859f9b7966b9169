/*
 * Shows the pet of the saved level and sells the next level for coins or a video. UpgradePet
 * settles the payment, OnUpgradePaid raises the saved level at once, and UpgradeRoutine then plays
 * the change with the interface locked. SetPetLevel reads the level back from the saved data, so
 * the screen follows the data and not the other way round. Init has to run before the pet can be
 * played or upgraded.
 */
#include "features/pet/pet_care_controller.h"

#include <algorithm>

#include "ads/ad_manager.h"
#include "engine/render/particle_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "features/pet/pet.h"
#include "game/audio/audio_assistant.h"
#include "game/config/config_manager.h"
#include "game/game_manager.h"
#include "studio/events/event_global_manager.h"
#include "studio/ui/gui_manager.h"
#include "studio/utils/formats.h"
#include "studio/utils/yielders.h"

namespace fenwold {
namespace {

constexpr float kChargeSeconds = 2;
constexpr float kRevealSeconds = 0.5f;

}  // namespace

void PetCareController::OnEnable() {
    Evm()->OnMoneyChange.AddListener({this, &PetCareController::UpdatePrice});
}

void PetCareController::OnDisable() {
    if (EventGlobalManager::HasInstance())
        Evm()->OnMoneyChange.RemoveListener({this, &PetCareController::UpdatePrice});

    // An upgrade ends here with the screen, and would leave the whole interface locked.
    if (std::exchange(_canPlayActionAnim, true)) return;
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->SetInteractable(true);
}

void PetCareController::Init() {
    SetPetLevel(Gm()->Data().user.currentPetLevel);
    _canPlayActionAnim = true;
}

// The position in the list plus one. Before Init no pet is current, so the search runs to the end
// and gives MaxLevel() + 1, which UpgradePet refuses.
int PetCareController::CurrentPetLevel() const {
    return static_cast<int>(std::ranges::find(pets, _currentPet) - pets.begin()) + 1;
}

void PetCareController::SetPetLevel(int level) {
    // Levels outside the list show the nearest pet: with five pets, a stored 0 gives index 0 and a
    // stored 9 gives index 4. The list must not be empty, as clamp needs its upper bound to be at
    // least the lower.
    _currentPet = pets.at(std::clamp(level, 1, MaxLevel()) - 1);
    for (const Ref<Pet>& pet : pets) pet->SetActive(pet == _currentPet);
    _currentPet->Action();
    UpdateProgress();
}

void PetCareController::UpdateProgress() {
    const int level = CurrentPetLevel();
    const bool isGrown = level == MaxLevel();
    // Has to be set before UpdatePrice below, which compares the money with it.
    _currentUpgradePrice = Cfg()->gameCfg.petConfig.GetUpgradePrice(level);
    progressSlider->SetValue(static_cast<float>(level) / static_cast<float>(MaxLevel()));
    progressText->SetText(isGrown ? "MAX LEVEL" : fmt::format("{0}/{1}", level, MaxLevel()));
    upgradeBtn->SetActive(!isGrown);
    UpdatePrice();
}

// Runs on every change of money as well as after a level change. The argument is ignored. Money
// equal to the price is enough; with less, the label puts what the player has before the price,
// and the icon announces a video.
void PetCareController::UpdatePrice(bool) {
    const int money = Gm()->Data().user.money;
    const bool isShort = money < _currentUpgradePrice;
    const std::string price = Utils::ToFormatString(_currentUpgradePrice);
    upgradePriceText->SetText(isShort ? Utils::ToFormatString(money) + "/" + price : price);
    adsIcon->SetActive(isShort);
}

void PetCareController::PlayActionAnim() {
    if (_canPlayActionAnim) _currentPet->Action();
}

void PetCareController::UpgradePet() {
    if (CurrentPetLevel() >= MaxLevel()) return;
    // A failed payment is what leads to the video, so the choice rests on the money at the time of
    // the tap and not on the icon.
    if (Gm()->SpendMoney(_currentUpgradePrice, "Upgrade Pet")) {
        OnUpgradePaid();
    } else {
        AdManager::Instance()->ShowRewardedAds(AdPlacement::kUpgradePet,
                                               {this, &PetCareController::OnUpgradePaid});
    }
}

void PetCareController::OnUpgradePaid() {
    // A stored level below 1 shows the first pet, and must not be paid for without growing.
    int& level = Gm()->Data().user.currentPetLevel;
    // Checked again here, since the level may have changed while a video was playing.
    if (level >= MaxLevel()) return;
    // A stored 0 and a stored 1 both become 2, the level after the first pet.
    level = std::max(level, 1) + 1;

    // A video's reward may come after the screen has closed. The next `Init` then shows the new pet.
    if (!IsActiveAndEnabled()) return;
    StopAllRoutines();
    StartRoutine(UpgradeRoutine());
}

Routine PetCareController::UpgradeRoutine() {
    // Goes together with the lock on the next line: OnDisable relies on this flag to know that it
    // must unlock the interface.
    _canPlayActionAnim = false;
    GUIManager::Instance()->SetInteractable(false);
    upgradeBtn->SetActive(false);
    _currentPet->PrepareLevelUp();
    chargeFx->Play();
    AudioAssistant::Shot(TypeSound::Charge);
    co_await Yielders::Get(kChargeSeconds);

    // The saved level is already the new one, so this swaps the flashing pet for its successor.
    SetPetLevel(Gm()->Data().user.currentPetLevel);
    upgradeFx->Play();
    AudioAssistant::Shot(TypeSound::LevelUp);
    co_await Yielders::Get(kRevealSeconds);

    GUIManager::Instance()->SetInteractable(true);
    upgradeBtn->SetActive(false);
    // Brings the button back with the new price, unless the last level has been reached.
    UpdateProgress();
    _canPlayActionAnim = true;
}

}  // namespace fenwold
