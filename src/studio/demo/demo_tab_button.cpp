#include "studio/demo/demo_tab_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "studio/demo/demo_tab_content.h"

namespace fenwold {
namespace {

constexpr float kMarkerSeconds = 0.2f;

}  // namespace

void DemoTabButton::SetSelected(bool selected) {
    _btn->SetInteractable(!selected);

    // In the marker's own parent, so that it lands right even while the screen is sliding in.
    const Vec3 place = (selected ? selectedTrans : notSelectedTrans)->Position();
    Tweens::Kill(*graphic);
    Tweens::LocalMove(*graphic, graphic->Parent()->InverseTransformPoint(place), kMarkerSeconds);

    if (selected) {
        GetSceneObject().SetAsLastSibling();
        content->Show();
    } else {
        content->Hide();
    }
}

void DemoTabButton::Awake() {
    _btn = GetComponent<Button>();
}

}  // namespace fenwold
