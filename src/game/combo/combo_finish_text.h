#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/text_style.h"
#include "game/audio/type_sound.h"
#include "studio/utils/serialized_dictionary.h"

namespace fenwold {

class Animator;
class Text;

struct ComboFinishTextSettings {
    std::string finishText;
    TextStyle material;
    TypeSound finishSound = TypeSound::None;
};

/// The banner that praises a finished combo.
class ComboFinishText : public Component {
public:
    /// Shows nothing for a combo too short to have a setting.
    void Init(int combo);

    Ref<Animator> animator;
    Ref<Text> bgText;
    Ref<Text> text;
    /// By the combo from which each applies.
    SerializedDictionary<int, ComboFinishTextSettings> comboFinishSettingMap;
};

}  // namespace fenwold
