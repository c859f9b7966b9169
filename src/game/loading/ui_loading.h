#pragma once

#include <string>

#include "engine/core/component.h"

namespace fenwold {

class Canvas;
class Image;
class Slider;
class Sprite;
class Text;

/// The loading screen.
class UILoading : public Component {
public:
    /// Moves the bar from where it is to `p`, at `speed` of its length a second.
    void Progress(float p, float speed);
    void Write(const std::string& text);
    void ChangeLoadingBackground(const Sprite& picture);

    Ref<Image> loadingBg;
    Ref<Text> loadingLb;
    Ref<Slider> progressBar;
    /// Its object is switched on for the length of a load.
    Ref<Canvas> root;
};

}  // namespace fenwold
