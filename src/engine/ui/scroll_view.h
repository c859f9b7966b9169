#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_clip.h"

namespace fenwold {

/// A window onto a larger child, which the player drags and flicks. The content is kept within its ends only
/// while the player moves it, so a script may put it anywhere; doing so stops a flick. The drag needs a
/// raycast target on or below this object.
class ScrollView : public RectClip, public IDragHandler {
public:
    /// A direct child.
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    /// Answers how far the content really went.
    Vec2 MoveContent(Vec2 offset);

    Vec2 _velocity;
    Vec2 _leftAt;
    bool _isDragged = false;
};

}  // namespace fenwold
