#include "engine/anim/animator.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/box/box_layout.h"
#include "scenes/box/box_parts.h"
#include "studio/constants.h"

namespace fenwold::box {
namespace {

// Far thicker and taller than they are drawn, so that no fruit is ever squeezed through or thrown over.
constexpr float kThickness = 6;
constexpr float kWallHeight = 80;

void AddSolid(Transform& crate, Vec2 centre, Vec2 size) {
    crate.Add<BoxCollider2D>(size).offset = centre;
}

/// Rocks from side to side with a toss at every swing: swaying alone would move the pile as one lump.
AnimationClip Shaking() {
    constexpr int kSwings = 6;
    constexpr float kSwingSeconds = 0.26f;
    constexpr float kSway = 0.42f;
    constexpr float kTiltDegrees = 2.5f;
    constexpr float kToss = 0.5f;

    AnimationTrack sway{"", Channel::X, {{0, 0}}};
    AnimationTrack tilt{"", Channel::Angle, {{0, 0}}};
    AnimationTrack toss{"", Channel::Y, {{0, 0}}};
    float time = 0;
    for (int swing = 0; swing < kSwings; ++swing) {
        const float side = swing % 2 == 0 ? 1.0f : -1.0f;
        toss.keys.push_back({time + kSwingSeconds / 2, kToss});
        time += kSwingSeconds;
        toss.keys.push_back({time, 0});
        sway.keys.push_back({time, side * kSway});
        tilt.keys.push_back({time, -side * kTiltDegrees});
    }
    time += kSwingSeconds;
    sway.keys.push_back({time, 0});
    tilt.keys.push_back({time, 0});
    return {time, {sway, tilt, toss}};
}

}  // namespace

Animator& BuildCrate(Transform& root) {
    AddArt(root, "box/shadow", {0, -0.62f}, kShadow);

    Transform& crate = root.CreateChild("Crate");
    crate.Add<Rigidbody2D>().type = Rigidbody2D::Type::Kinematic;
    AddArt(crate, "box/back", {0, 5}, kBoxBack);
    // The line is always there faintly; the warning draws it in full.
    AddArt(crate, "box/warning_line", {0, kLineY}, kBoxBack).color.a = 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        AddArt(crate, "box/wall", {side * 4.56f, 5.1f}, kBoxFrame);
        AddSolid(crate, {side * (kWidth + kThickness) / 2, kWallHeight / 2 - kThickness},
                 {kThickness, kWallHeight});
    }
    AddArt(crate, "box/floor", {0, -0.32f}, kBoxFrame);
    AddSolid(crate, {0, -kThickness / 2}, {kWidth + 2 * kThickness, kThickness});

    Animator& animator = crate.Add<Animator>();
    animator.clock = Animator::Clock::Fixed;
    animator.DefineTrigger(AnimatorParam::Shake, Shaking());
    return animator;
}

}  // namespace fenwold::box
