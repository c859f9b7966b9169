#pragma once

#include <deque>
#include <functional>

#include "engine/ui/graphic.h"

namespace fenwold {

/// Rasterises the art and the letters of panels before they are first shown, so that showing one does not
/// stall a frame. It works in what time a window's frames have to spare, at the scale of its own canvas.
class GraphicWarmer : public Graphic {
public:
    using Builder = std::function<void(RectTransform& parent)>;

    GraphicWarmer() { raycastTarget = false; }

    /// `build` will be asked for one sample, which never wakes and is thrown away.
    void Add(Builder build) { _builders.push_back(std::move(build)); }

    void Draw(Painter& painter, const CanvasState& state) override;

private:
    void BuildNextSample();

    std::deque<Builder> _builders;
    Ref<RectTransform> _sample;
    std::deque<Ref<Graphic>> _waiting;
};

}  // namespace fenwold
