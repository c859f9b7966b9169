#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

class PetCareController;

/// The home screen: the hub between games.
class MainScreen : public Panel<MainScreen, UiPanelType::MainScreen> {
public:
    void StartGame();
    void StartChallenge();
    void ShowSetting();

    Ref<PetCareController> petCare;

private:
    void Init() override;
};

}  // namespace fenwold
