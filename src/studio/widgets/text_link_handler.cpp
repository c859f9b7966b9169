#include "studio/widgets/text_link_handler.h"

#include "engine/core/device.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace fenwold {
namespace {

/// The system would open a file or start a program just as readily, so nothing but the web gets through.
std::optional<std::string> WebAddress(const std::string& id) {
    const bool hasBlank = std::ranges::any_of(id, [](unsigned char letter) { return letter <= ' '; });
    if (hasBlank || id.find("www") == std::string::npos) return std::nullopt;
    if (id.starts_with("http://") || id.starts_with("https://")) return id;
    if (id.starts_with("www.")) return "https://" + id;
    return std::nullopt;
}

}  // namespace

void TextLinkHandler::Awake() {
    _text = GetComponent<Text>();
    _text->raycastTarget = true;
}

void TextLinkHandler::OnPointerClick(const PointerEvent& event) {
    if (!CanvasGroup::AllowsInteraction(GetSceneObject())) return;
    const std::optional<std::string> id = _text->FindLinkAt(event.position);
    if (!id) return;
    if (const std::optional<std::string> address = WebAddress(*id)) Device::OpenUrl(*address);
}

}  // namespace fenwold
