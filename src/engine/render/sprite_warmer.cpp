/*
 * Keeps a stack of sprites and rasterises them from `Draw` until the painter's spare time runs
 * out; the rest wait for later frames.
 */
#include "engine/render/sprite_warmer.h"

#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"

namespace fenwold {

void SpriteWarmer::AddSpritesOf(const Transform& sample) {
    for (const Ref<SpriteRenderer>& renderer : sample.GetComponentsInChildren<SpriteRenderer>(true)) {
        _waiting.push_back({renderer->sprite, renderer->DrawnSize()});
    }
}

void SpriteWarmer::Draw(Painter& painter, const Affine& toScreen) const {
    while (!_waiting.empty() && painter.HasTimeToSpare()) {
        const Entry entry = _waiting.back();
        _waiting.pop_back();
        // The length of the x axis is the number of pixels to a world unit.
        entry.sprite.Warm(entry.worldSize * toScreen.xAxis.Length());
    }
}

}  // namespace fenwold
