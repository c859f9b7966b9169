#pragma once

#include "studio/ui/panel.h"

namespace fenwold {

/// A panel that the demo scene can offer.
class IDemoPanel {
public:
    virtual ~IDemoPanel() = default;
    /// The class's static `Show`, so any object of the class will do.
    virtual void DemoShow() = 0;
};

template <class T, UiPanelType kPanelId>
class DemoPanel : public Panel<T, kPanelId>, public IDemoPanel {
public:
    void DemoShow() override { T::Show(); }
};

// The three popups differ only in their templates.
class DemoPopup : public DemoPanel<DemoPopup, UiPanelType::DemoPopup> {};
class DemoBottomPopup : public DemoPanel<DemoBottomPopup, UiPanelType::DemoBottomPopup> {};
class DemoSidePopup : public DemoPanel<DemoSidePopup, UiPanelType::DemoSidePopup> {};

}  // namespace fenwold
