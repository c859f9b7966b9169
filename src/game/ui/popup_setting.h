#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

class ToggleButton;

/// The sound, music and vibration switches, and the way home from a running game.
class PopupSetting : public Panel<PopupSetting, UiPanelType::PopupSetting> {
public:
    Ref<ToggleButton> soundToggleButton;
    Ref<ToggleButton> musicToggleButton;
    Ref<ToggleButton> vibrateToggleButton;
    /// In a layout, which closes up while it is off.
    Ref<SceneObject> home;

    static void Show(bool showHomeButton);

    void GoHome();
    // Each saves at once.
    void UpdateSound(bool isOn);
    void UpdateMusic(bool isOn);
    void UpdateVibrate(bool isOn);

private:
    void Init() override;
    void ApplySettings();
    void LogQuit();

    bool _showHomeButton = false;
};

}  // namespace fenwold
