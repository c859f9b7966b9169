#pragma once

#include "engine/core/component.h"
#include "engine/render/text_style.h"
#include "studio/utils/serialized_dictionary.h"

namespace fenwold {

class Animator;
class Text;

struct ComboTextSettings {
    int fontSize = 0;
    TextStyle material;
};

/// The pooled "x3" over the fruit of a merge.
class ComboText : public Component {
public:
    void Init(int combo);
    /// For the end of its animation.
    void Despawn();

    Ref<Animator> animator;
    Ref<Text> bgText;
    Ref<Text> text;
    /// By the combo from which each applies.
    SerializedDictionary<int, ComboTextSettings> comboSettingMap;

private:
    void ApplySetting(int combo);
};

}  // namespace fenwold
