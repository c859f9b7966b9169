#pragma once

#include <vector>

#include "studio/events/event_channel.h"
#include "studio/ui/panel.h"

namespace fenwold {

/// Shows one picture after another, each until a press anywhere. The last asks for the first drag.
class PopupTutorial : public Panel<PopupTutorial, UiPanelType::PopupTutorial> {
public:
    /// Marks the tutorial as done.
    void OnDisappear() override;

    std::vector<Ref<SceneObject>> steps;
    EventRef<VoidEvent> onStartTut;
    EventRef<VoidEvent> onStartDragTut;
    EventRef<VoidEvent> onEndDragTut;

protected:
    void Update() override;

private:
    void Init() override;
    void ShowCurrentStep();

    /// From 1.
    std::size_t _currentStep = 0;
};

}  // namespace fenwold
