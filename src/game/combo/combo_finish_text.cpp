/*
 * Picks the banner's words, style and sound by the length of the combo, then starts its animation.
 */
#include "game/combo/combo_finish_text.h"

#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "game/audio/audio_assistant.h"
#include "game/combo/combo_setting.h"
#include "studio/constants.h"

namespace fenwold {

void ComboFinishText::Init(int combo) {
    const ComboFinishTextSettings* setting = SettingForCombo(comboFinishSettingMap, combo);
    // Leaves before anything is touched, so a short combo makes no sound either.
    if (!setting) return;
    bgText->SetText(setting->finishText);
    text->SetText(setting->finishText);
    // Only `text` takes the style of the setting, while `bgText` keeps its own.
    text->style = setting->material;
    AudioAssistant::Shot(setting->finishSound);
    animator->Rebind();
    animator->SetTrigger(AnimatorParam::Appear);
}

}  // namespace fenwold
