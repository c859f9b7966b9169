#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/layers.h"

namespace fenwold {

struct GameConst {
    /// The attribution service's developer key, from the environment variable FENWOLD_ATTRIBUTION_KEY; empty
    /// if that is not set.
    static std::string AppflyerAppKey();
    static constexpr const char* FeedbackThanks = "Thank you for your feedback!";
};

struct AnimatorParam {
    static constexpr int Shake = Animator::StringToHash("Shake");
    static constexpr int Appear = Animator::StringToHash("Appear");
    static constexpr int Open = Animator::StringToHash("Open");
    static constexpr int Highlight = Animator::StringToHash("Highlight");
};

struct Layer {
    static inline const int Fruit = Layers::IndexOf("Fruit");
};

}  // namespace fenwold
