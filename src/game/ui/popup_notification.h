#pragma once

#include <string_view>

#include "studio/ui/panel.h"

namespace fenwold {

class Text;

/// A short message that closes itself.
class PopupNotification : public Panel<PopupNotification, UiPanelType::PopupNotification> {
public:
    Ref<Text> txtMessage;

    /// `duration` is in seconds of real time. A second message replaces the first, and its timer.
    static void Show(std::string_view message, float duration);

    using Panel::OnAppear;
    void OnAppear(std::string_view message, float duration);
};

}  // namespace fenwold
