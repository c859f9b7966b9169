/*
 * While enabled, sets the clip of the passed state to its rectangle's visible bounds.
 */
#include "engine/ui/rect_clip.h"

#include "engine/ui/canvas_walk.h"

namespace fenwold {

void RectClip::Affect(CanvasState& state) const {
    if (Enabled()) state.clip = VisibleBounds(GetRectTransform(), state);
}

}  // namespace fenwold
