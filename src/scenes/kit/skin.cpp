/*
 * Names the button skins by theme and puts a skin on an image, with borders scaled to suit its
 * height.
 */
#include "scenes/kit/skin.h"

#include "engine/ui/image.h"

namespace fenwold::kit {

void Skin::ApplyTo(Image& image) const {
    image.sprite = Sprite::Load(art, borders);
    const bool followsHeight = borders.top == 0 && borders.bottom == 0;
    // Reads the rectangle's present size, so size it first. A picture 100 high on a rectangle 150
    // high gets borders at 1.5.
    image.borderScale = followsHeight ? image.GetRectTransform().Size().y / image.sprite.Size().y : 1;
}

Skin Pill(const Theme& theme) {
    return {std::string("ui/pill_") + theme.name, {62, 0, 62, 0}};
}

Skin Square(const Theme& theme) {
    return {std::string("ui/square_") + theme.name, {48, 0, 48, 0}};
}

}  // namespace fenwold::kit
