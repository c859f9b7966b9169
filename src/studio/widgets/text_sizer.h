#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/core/component.h"

namespace fenwold {

class Text;

/// Keeps its rectangle as large as a text needs.
class TextSizer : public Component {
public:
    enum class Mode { None, Horizontal, Vertical, Both };

    Ref<fenwold::Text> Text;
    /// The text's own rectangle is sized too.
    bool ResizeTextObject = true;
    Vec2 Padding;
    /// The limits are the text's, before `Padding` is added.
    Vec2 MaxSize{1000, std::numeric_limits<float>::infinity()};
    Vec2 MinSize;
    Mode ControlAxes = Mode::Both;

protected:
    void Update() override;

private:
    void Resize();

    /// Nothing before the first sizing.
    std::optional<std::string> _lastText;
    Mode _lastAxes = Mode::None;
    Vec2 _lastSize;
};

}  // namespace fenwold
