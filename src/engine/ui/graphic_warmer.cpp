/*
 * Does its work inside `Draw`, and only while the painter has time to spare. With nothing waiting
 * it builds the next sample; otherwise it rehearses the waiting graphics one by one. A sample is
 * destroyed once its queue is empty, just before the next is built.
 */
#include "engine/ui/graphic_warmer.h"

#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas_walk.h"

namespace fenwold {
namespace {

bool IsOnAtFirst(const Transform& part, const Transform& sample) {
    // The sample is itself switched off, so the climb stops there without asking it.
    return &part == &sample || (part.ActiveSelf() && IsOnAtFirst(*part.Parent(), sample));
}

}  // namespace

void GraphicWarmer::Draw(Painter& painter, const CanvasState& /*state*/) {
    if (!painter.HasTimeToSpare()) return;
    if (_waiting.empty()) return BuildNextSample();

    const Painter::Rehearsal rehearsal(painter);
    while (!_waiting.empty() && painter.HasTimeToSpare()) {
        const Ref<Graphic> graphic = _waiting.front();
        _waiting.pop_front();
        graphic->Draw(painter, StateOf(graphic->GetTransform()));
    }
}

void GraphicWarmer::BuildNextSample() {
    if (_sample) std::exchange(_sample, nullptr)->Destroy();
    if (_builders.empty()) return;
    const Builder build = std::move(_builders.front());
    _builders.pop_front();

    _sample = GetTransform().CreateRect("Sample").Stretch();
    // Switched off before the builder runs, so that nothing built inside it wakes.
    _sample->SetActive(false);
    // A run has to go the same way whether it is drawn or not.
    const Random::Aside aside;
    build(*_sample);
    for (const Ref<Graphic>& graphic : _sample->GetComponentsInChildren<Graphic>(true))
        _waiting.push_back(graphic);
    // Parts that show at once are warmed first; both groups keep their order.
    std::ranges::stable_partition(_waiting, [this](const Ref<Graphic>& graphic) {
        return IsOnAtFirst(graphic->GetTransform(), *_sample);
    });
}

}  // namespace fenwold
