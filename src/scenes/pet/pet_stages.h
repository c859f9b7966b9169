#pragma once

#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/math.h"

namespace fenwold::pet {

// In the units of the art, from its top left. Every piece of a stage is drawn on a canvas of this size.
constexpr float kCanvasSize = 512;
constexpr Vec2 kGround{256, 470};

// Bones that every stage has beside its pieces.
/// All of the pet; it squashes towards the ground.
constexpr const char* kFigure = "figure";
/// The same, turning about its middle.
constexpr const char* kTumble = "tumble";
constexpr const char* kBody = "body";

/// A picture of the stage's folder, and a bone of that name.
struct Piece {
    const char* name;
    Vec2 pivot;
};

struct Stage {
    const char* folder;
    /// What it tumbles about.
    Vec2 middle;
    /// Back to front. Those after the body move with it.
    std::vector<Piece> pieces;
    AnimationClip idle;
    AnimationClip action;
};

/// From the tadpole to the king.
std::vector<Stage> Stages();

}  // namespace fenwold::pet
