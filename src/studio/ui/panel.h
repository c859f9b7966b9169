#pragma once

#include "studio/ui/ui_panel.h"

namespace fenwold {

/// What every screen and popup has in common: its id, `Instance`, `Show`, and an `Init` that runs on every
/// show. A panel without arguments only overrides `Init`; one with arguments writes its own `Show`:
///
///     class PopupPrize : public Panel<PopupPrize, UiPanelType::PopupPrize> {
///     public:
///         Ref<Text> coinsText;
///
///         static void Show(int coins) {
///             PopupPrize& panel = Open();
///             panel._coins = coins;
///             panel.OnAppear();
///         }
///
///         void Claim();
///
///     private:
///         void Init() override { coinsText->SetText(Utils::ToFormatString(_coins)); }
///
///         int _coins = 0;
///     };
///
/// An override of `OnDisappear` calls `Panel::OnDisappear`.
template <class T, UiPanelType kPanelId>
class Panel : public UIPanel {
public:
    static constexpr UiPanelType kId = kPanelId;

    /// The panel while it is open, else nothing.
    static Ref<T> Instance() { return _instance; }
    static void Show() { static_cast<Panel&>(Open()).OnAppear(); }

    UiPanelType GetId() const final { return kId; }

    void OnAppear() override {
        if (isInited) return;
        UIPanel::OnAppear();
        Init();
    }

    void OnDisappear() override {
        UIPanel::OnDisappear();
        _instance = nullptr;
    }

protected:
    /// The first half of `Show`: brings the panel to the front and makes it the `Instance`.
    static T& Open() {
        _instance = dynamic_cast<T&>(NewPanel(kId));
        return *_instance;
    }

    /// Fills the panel.
    virtual void Init() {}

private:
    static inline Ref<T> _instance;
};

}  // namespace fenwold
