#pragma once

#include <vector>

#include "engine/core/component.h"

namespace fenwold {

class Dropdown;
class IDemoPanel;

/// Runs the demo scene: a dropdown picks a panel, and a button shows it.
class UISceneController : public Component {
public:
    Ref<Dropdown> dropdown;
    /// One object of each class to offer. They must last as long as this component.
    std::vector<IDemoPanel*> demoPanels;

    void UpdateDropdown();
    void ShowPanel();
    /// For the builder: one option for each panel, named after its class.
    void SetDropDownOptions();

protected:
    void Start() override;

private:
    IDemoPanel* _panel = nullptr;
};

}  // namespace fenwold
