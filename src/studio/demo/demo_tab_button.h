#pragma once

#include "studio/mv_behaviour.h"

namespace fenwold {

class Button;
class DemoTabContent;

/// One tab of the demo shop, on the same object as its button.
class DemoTabButton : public MVBehaviour {
public:
    /// The marker, which moves to one of the two places below.
    Ref<Transform> graphic;
    Ref<Transform> selectedTrans;
    Ref<Transform> notSelectedTrans;
    Ref<DemoTabContent> content;

    void SetSelected(bool selected);

protected:
    void Awake() override;

private:
    Ref<Button> _btn;
};

}  // namespace fenwold
