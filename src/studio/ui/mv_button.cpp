/*
 * Shows and hides a button by switching its object on and off, with `buttonAnim` in between unless
 * the call is instant or there is none.
 */
#include "studio/ui/mv_button.h"

#include "studio/ui/button_anim.h"

namespace fenwold {

void MVButton::Show(bool instant) {
    SetActive(true);
    if (!instant && buttonAnim) {
        buttonAnim->ShowAnim();
        return;
    }
    if (buttonAnim) buttonAnim->ShowAtOnce();
    GetTransform().SetScale(1);
}

void MVButton::Hide(bool instant) {
    if (instant || !buttonAnim) {
        SetActive(false);
    } else {
        // The object stays active until the animation completes.
        buttonAnim->HideAnim({this, [this] { SetActive(false); }});
    }
}

void MVButton::Setup() {
    buttonAnim = GetComponent<ButtonAnim>();
}

}  // namespace fenwold
