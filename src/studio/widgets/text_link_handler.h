#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace fenwold {

class Text;

/// Opens the web links of the text on its object when they are tapped. Other links are ignored.
class TextLinkHandler : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;

private:
    Ref<Text> _text;
};

}  // namespace fenwold
