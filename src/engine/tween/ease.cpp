#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace fenwold {
namespace {

using Curve = float (*)(float);

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
// Played both ways within one tween, those two shapes need more room to look the same.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
constexpr float kInOutElasticPeriod = kElasticPeriod * 1.5f;
// There, back and there again: an odd count, so that a flash ends on its end value.
constexpr float kFlashSweeps = 3;

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(Quad(t));
}
float Quint(float t) {
    return Quart(t) * t;
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
float Elastic(float t, float period) {
    return Expo(t) * std::cos((t - 1) * 2 * kPi / period);
}

float Bounce(float t) {
    const float fall = (1 - t) * 2.75f;
    if (fall < 1) return 1 - Quad(fall);
    if (fall < 2) return 0.25f - Quad(fall - 1.5f);
    if (fall < 2.5f) return 0.0625f - Quad(fall - 2.25f);
    return 0.015625f - Quad(fall - 2.625f);
}

float Sweep(float t) {
    return 1 - std::abs(std::fmod(t * kFlashSweeps, 2.0f) - 1);
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct Family {
    Curve in;
    Curve halfOfInOut = in;
};

// In the order of the enumeration, where each family has an in, an out and an in-out form.
constexpr Family kFamilies[] = {
    {Sine},
    {Quad},
    {Cubic},
    {Quart},
    {Quint},
    {Expo},
    {Circ},
    {[](float t) { return Elastic(t, kElasticPeriod); },
     [](float t) { return Elastic(t, kInOutElasticPeriod); }},
    {[](float t) { return Back(t, kBackOvershoot); }, [](float t) { return Back(t, kInOutBackOvershoot); }},
    {Bounce},
};

}  // namespace

float EvaluateEase(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    if (ease == Ease::Flash) return Sweep(t);
    if (ease == Ease::InFlash) return Quad(Sweep(t));
    if (ease == Ease::OutFlash) return Out(Quad, Sweep(t));
    if (ease == Ease::InOutFlash) return InOut(Quad, Sweep(t));
    if (ease < Ease::InSine || ease > Ease::InOutBounce) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Family& family = kFamilies[index / 3];
    if (index % 3 == 0) return family.in(t);
    return index % 3 == 1 ? Out(family.in, t) : InOut(family.halfOfInOut, t);
}

}  // namespace fenwold
