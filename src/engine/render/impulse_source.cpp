#include "engine/render/impulse_source.h"

#include "engine/core/game_time.h"

namespace fenwold {
namespace {

/// The sideways swing is slower than the upright one, so that the view does not rock along one line.
constexpr float kSidewaysPace = 0.7f;

std::vector<const ImpulseSource*> enabledSources;

}  // namespace

void ImpulseSource::OnEnable() {
    enabledSources.push_back(this);
}
void ImpulseSource::OnDisable() {
    std::erase(enabledSources, this);
}

void ImpulseSource::GenerateImpulse(float force) {
    if (std::abs(force) < std::abs(Strength())) return;
    _force = force;
    _startTime = Time::GameTime();
}

float ImpulseSource::Age() const {
    return static_cast<float>(Time::GameTime() - _startTime);
}

float ImpulseSource::Strength() const {
    return Age() < seconds ? _force * (1 - Age() / seconds) : 0;
}

Vec2 ImpulseSource::ViewOffset() {
    Vec2 offset;
    for (const ImpulseSource* source : enabledSources) {
        const float phase = 2 * kPi * source->shakesPerSecond * source->Age();
        offset +=
            Vec2{std::sin(phase * kSidewaysPace), std::sin(phase)} * source->amplitude * source->Strength();
    }
    return offset;
}

}  // namespace fenwold
