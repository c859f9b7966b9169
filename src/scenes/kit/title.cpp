/*
 * Draws the sign and its lettering in an overlay that bobs as one, while the group around it stays
 * where the caller put it.
 */
#include "scenes/kit/title.h"

#include "scenes/kit/motion.h"

namespace fenwold::kit {

void Title(const Area& area, Vec2 at) {
    constexpr Vec2 kSize{900, 480};
    constexpr LabelStyle kLetters = Outlined(140, kInk, kCream);

    const Area emblem = area.Group("Title", at, kSize).Overlay("Emblem");
    emblem.Icon("backdrop/title_emblem", {}, kSize);
    emblem.Caption("Fenwold", {0, -103}, kLetters, 680);
    Bob(emblem.GetRect(), 14, 4);
}

}  // namespace fenwold::kit
