/*
 * Dresses a label for one combo count and plays its animation, after which `Despawn` hands it back
 * to the pool. Since labels are reused, `Init` must run after every spawn.
 */
#include "game/combo/combo_text.h"

#include "engine/anim/animator.h"
#include "engine/core/object_pool.h"
#include "engine/ui/text.h"
#include "game/combo/combo_setting.h"
#include "studio/constants.h"

namespace fenwold {

void ComboText::Init(int combo) {
    ApplySetting(combo);
    const std::string words = "x" + std::to_string(combo);
    bgText->SetText(words);
    text->SetText(words);
    animator->Rebind();
    animator->SetTrigger(AnimatorParam::Appear);
}

void ComboText::ApplySetting(int combo) {
    const ComboTextSettings* setting = SettingForCombo(comboSettingMap, combo);
    // Below the lowest threshold the label keeps the size and style it already has.
    if (!setting) return;
    bgText->fontSize = text->fontSize = static_cast<float>(setting->fontSize);
    text->style = setting->material;
}

void ComboText::Despawn() {
    ObjectPool::Despawn(GetSceneObject());
}

}  // namespace fenwold
