/*
 * Describes the five growth stages as data: pieces with their pivots, an idle clip and an action
 * clip. Small helpers each make one track or a few, and `+` joins them into a clip. A track finds
 * its bone by name, so those names must match the stage's pieces or the shared figure, tumble and
 * body bones. Within each clip here no two tracks drive the same channel of the same bone, and new
 * ones should keep to that.
 */
#include "scenes/pet/pet_stages.h"

namespace fenwold::pet {
namespace {

using Tracks = std::vector<AnimationTrack>;

constexpr float kIdleSeconds = 4.8f;
constexpr float kActionSeconds = 1.4f;

// Takes the left side by value, so a chain of sums extends copies and leaves its operands alone.
// The right side has to be written as Tracks{...}, since a bare braced list cannot follow an
// operator.
Tracks operator+(Tracks tracks, const Tracks& more) {
    tracks.insert(tracks.end(), more.begin(), more.end());
    return tracks;
}

/// Swings `times` about the rest pose, to each side in turn.
AnimationTrack Wave(const char* bone, Channel channel, float reach, int times, float seconds = kIdleSeconds) {
    // A single-axis scale rests at 1, and other channels rest at 0. Channel::Scale would get 0 as
    // well, so it does not suit this function.
    const float rest = channel == Channel::ScaleX || channel == Channel::ScaleY ? 1 : 0;
    const float halfSwing = seconds / static_cast<float>(2 * times);
    AnimationTrack track{bone, channel, {{0, rest}}};
    // Puts a peak in the middle of each half swing. Two swings in 4.8 seconds make a half swing of
    // 1.2, with peaks at 0.6, 1.8, 3 and 4.2 on alternating sides. The track begins and ends at
    // rest, so it can repeat without a jump, and `times` must be at least 1.
    for (int i = 0; i < 2 * times; ++i) {
        track.keys.push_back({(static_cast<float>(i) + 0.5f) * halfSwing,
                              rest + (i % 2 == 0 ? reach : -reach),
                              i == 0 ? Ease::OutSine : Ease::InOutSine});
    }
    // A key's easing shapes the way towards it. OutSine into the first peak and InSine back to
    // rest give full speed at both ends, so the swing does not pause at the seam.
    track.keys.push_back({seconds, rest, Ease::InSine});
    return track;
}

/// Moves out to `value`, stays there from `from` to `to`, and comes back.
AnimationTrack Hold(const char* bone, Channel channel, float value, float from, float to) {
    constexpr float kWaySeconds = 0.15f;
    // The ways out and back lie outside the given span, so `from` must be at least 0.15 and `to`
    // at least 0.15 before the clip's end. Croak(0.3, 1.1) moves from 0.15 to 1.25. Rest is 0 here
    // whatever the channel.
    return {bone, channel, {{from - kWaySeconds, 0}, {from, value}, {to, value}, {to + kWaySeconds, 0}}};
}

/// Opens the mouth.
AnimationTrack Croak(float from, float to) {
    // The mouth's rest scale is 0, which hides it until it opens to full height.
    return Hold("mouth", Channel::ScaleY, 1, from, to);
}

/// Thrown up at `from`, and back at `to`.
AnimationTrack Toss(const char* bone, float height, float from, float to) {
    // Slowing on the way up and speeding up on the way down gives the look of gravity, with the
    // top halfway through.
    return {bone, Channel::Y, {{from, 0}, {(from + to) / 2, height, Ease::OutQuad}, {to, 0, Ease::InQuad}}};
}

AnimationTrack Spin(const char* bone, float from, float to) {
    // A full turn ends in the pose it began with, so nothing has to turn back afterwards.
    return {bone, Channel::Angle, {{from, 0}, {to, -360}}};
}

/// Crouches, stretches into the air and lands with a squash.
Tracks Jump(float height, float from, float to) {
    // `by` is the change at the crouch, and 0.7 of it is turned round for the stretch. Height goes
    // 0.82, then 1.126, while width goes 1.14, then 0.902, so the pet seems to keep its volume.
    // The keys need `from` above 0.04, more than 0.16 seconds in the air and 0.36 after landing.
    const auto squash = [&](Channel channel, float by) {
        return AnimationTrack{kFigure,
                              channel,
                              {{0, 1},
                               {from - 0.04f, 1 + by},
                               {from + 0.08f, 1 - by * 0.7f},
                               {(from + to) / 2, 1},
                               {to, 1},
                               {to + 0.08f, 1 + by},
                               {to + 0.36f, 1, Ease::OutBack}}};
    };
    return {Toss(kFigure, height, from, to), squash(Channel::ScaleX, 0.14f), squash(Channel::ScaleY, -0.18f)};
}

Tracks RaiseArms(float left, float right, float from, float to) {
    // The arms mirror each other, so the left angle is negated and callers pass positive reaches
    // for both.
    return {Hold("arm_left", Channel::Angle, -left, from, to),
            Hold("arm_right", Channel::Angle, right, from, to)};
}

/// Breathes, blinks and croaks now and then, beside what the stage does of its own.
AnimationClip Idle(const Tracks& own) {
    const AnimationTrack blink{
        "eyes", Channel::ScaleY, {{1.2f, 1}, {1.28f, 0.1f}, {1.4f, 1}, {4, 1}, {4.08f, 0.1f}, {4.2f, 1}}};
    // Three breaths of 1.6 seconds. The opposite signs make the body narrower as it grows taller.
    return {kIdleSeconds, own + Tracks{Wave(kBody, Channel::ScaleY, 0.022f, 3),
                                       Wave(kBody, Channel::ScaleX, -0.012f, 3), blink, Croak(2.7f, 2.9f)}};
}

Stage Tadpole() {
    return {
        "1_tadpole",
        {256, 385},
        {{"tail", {310, 390}}, {kBody, kGround}, {"mouth", {226, 400}}, {"eyes", {226, 362}}},
        Idle({Wave("tail", Channel::Angle, 10, 6), Wave(kTumble, Channel::Angle, 3, 2)}),
        {kActionSeconds, Jump(190, 0.24f, 0.94f) + Tracks{Spin(kTumble, 0.28f, 0.88f),
                                                          Wave("tail", Channel::Angle, 20, 5, kActionSeconds),
                                                          Croak(0.3f, 1.1f)}}};
}

Stage Polliwog() {
    // Two hops, the second one higher, with a tenth of a second on the ground between them.
    const AnimationTrack twoHops{kFigure,
                                 Channel::Y,
                                 {{0.1f, 0},
                                  {0.35f, 90, Ease::OutQuad},
                                  {0.6f, 0, Ease::InQuad},
                                  {0.7f, 0},
                                  {0.95f, 120, Ease::OutQuad},
                                  {1.2f, 0, Ease::InQuad}}};
    // Written by hand to fit those hops: low at take-off (0.1), tall on the way up (0.25) and
    // lowest just after the first landing at 0.6. Changing the time of a hop means moving these
    // keys too.
    const AnimationTrack bounce{kFigure,
                                Channel::ScaleY,
                                {{0, 1},
                                 {0.1f, 0.86f},
                                 {0.25f, 1.08f},
                                 {0.58f, 1},
                                 {0.66f, 0.84f},
                                 {0.85f, 1.1f},
                                 {1.18f, 1},
                                 {1.26f, 0.86f},
                                 {1.4f, 1}}};
    return {"2_polliwog",
            {256, 350},
            {{"tail", {330, 380}},
             {"legs", kGround},
             {kBody, kGround},
             {"mouth", {244, 358}},
             {"eyes", {244, 308}}},
            Idle({Wave("tail", Channel::Angle, 8, 4), Wave(kBody, Channel::Angle, 1.5f, 1)}),
            {kActionSeconds,
             {twoHops, bounce, Wave(kTumble, Channel::Angle, 14, 1, kActionSeconds),
              Wave("tail", Channel::Angle, 18, 4, kActionSeconds), Croak(0.25f, 1.1f)}}};
}

Stage Froglet() {
    // Three raises of the arm to 135 with dips to 95 between them. The hop is over by 0.55, so
    // most of the greeting happens on the ground.
    const AnimationTrack wave{
        "arm_right",
        Channel::Angle,
        {{0, 0}, {0.25f, 135}, {0.45f, 95}, {0.65f, 135}, {0.85f, 95}, {1.05f, 135}, {1.35f, 0}}};
    return {
        "3_froglet",
        {256, 330},
        {{"tail", {320, 420}},
         {"legs", kGround},
         {kBody, kGround},
         {"arm_left", {204, 384}},
         {"arm_right", {308, 384}},
         {"mouth", {256, 312}},
         {"eyes", {256, 236}},
         {"hat", {256, 211}}},
        Idle({Wave("tail", Channel::Angle, 7, 4), Wave("hat", Channel::Angle, 6, 2)}),
        {kActionSeconds, Jump(60, 0.2f, 0.55f) + Tracks{wave, Hold(kBody, Channel::Angle, 6, 0.3f, 1.1f),
                                                        Wave("hat", Channel::Angle, 16, 3, kActionSeconds),
                                                        Croak(0.25f, 1.1f)}}};
}

Stage Frog() {
    return {"4_frog",
            {256, 300},
            {{"legs", kGround},
             {kBody, kGround},
             {"arm_left", {180, 350}},
             {"arm_right", {332, 350}},
             {"mouth", {256, 254}},
             {"eyes", {256, 168}},
             {"hat", {256, 140}}},
            Idle({Wave("hat", Channel::Angle, 3, 2), Wave(kBody, Channel::Angle, 1.5f, 1)}),
            {kActionSeconds, Jump(90, 0.26f, 0.9f) + RaiseArms(120, 120, 0.4f, 0.75f) +
                                 Tracks{Toss("hat", 36, 0.5f, 1.1f), Croak(0.35f, 0.95f)}}};
}

/// His right hand holds the sceptre, and hardly moves.
Stage King() {
    // The king stays on the ground and swells evenly in both directions. He stays large until
    // 1.05, when his crown comes back down and his arms begin to lower.
    const AnimationTrack swell{
        kFigure,
        Channel::Scale,
        {{0, 1}, {0.2f, 0.94f}, {0.45f, 1.06f, Ease::OutBack}, {1.05f, 1.06f}, {1.35f, 1}}};
    const AnimationTrack flare{
        "cape", Channel::ScaleX, {{0.2f, 1}, {0.5f, 1.2f}, {0.75f, 1.1f}, {1, 1.2f}, {1.35f, 1}}};
    return {"5_king",
            {256, 290},
            {{"cape", {256, 290}},
             {"legs", kGround},
             {kBody, kGround},
             {"arm_left", {160, 340}},
             {"arm_right", {352, 340}},
             {"mouth", {256, 234}},
             {"eyes", {256, 146}},
             {"crown", {256, 128}}},
            Idle({Wave("cape", Channel::ScaleX, 0.025f, 2), Wave("crown", Channel::Angle, 3, 1)}),
            {kActionSeconds,
             RaiseArms(115, 12, 0.4f, 1.05f) + Tracks{swell, flare, Toss("crown", 36, 0.35f, 1.05f),
                                                      Wave("crown", Channel::Angle, 14, 2, kActionSeconds),
                                                      Croak(0.4f, 1.05f)}}};
}

}  // namespace

// Builds a new list at each call. The order is the order of growth, and the pet list built from it
// relies on that.
std::vector<Stage> Stages() {
    return {Tadpole(), Polliwog(), Froglet(), Frog(), King()};
}

}  // namespace fenwold::pet
