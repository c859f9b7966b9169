/*
 * Loads the sprite by the name it gives the object, and returns the renderer for further changes.
 */
#include "scenes/box/box_layout.h"

#include "engine/render/sprite_renderer.h"

namespace fenwold::box {

SpriteRenderer& AddArt(Transform& parent, const std::string& art, Vec2 position, int order) {
    Transform& object = parent.CreateChild(art);
    object.SetLocalPosition(position);
    return object.Add<SpriteRenderer>(Sprite::Load(art), order);
}

}  // namespace fenwold::box
