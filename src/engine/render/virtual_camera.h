#pragma once

#include "engine/core/component.h"

namespace fenwold {

/// The lens that the main camera looks through while this is enabled.
class VirtualCamera : public Component {
public:
    /// The one enabled last, if any.
    static Ref<VirtualCamera> Live();

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5;
};

}  // namespace fenwold
