#pragma once

namespace fenwold {

class Painter;

/// Root canvases with a negative sorting order are backdrops; the others lie over the world.
enum class CanvasPass { BehindWorld, OverWorld };

/// Draws the graphics and the particle systems of one pass, back to front.
void DrawCanvases(Painter& painter, CanvasPass pass);

}  // namespace fenwold
