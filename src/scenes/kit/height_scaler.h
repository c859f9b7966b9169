/*
 * Refits an object's scale to its parent's height on enabling and on every update, so a window
 * that changes size is followed.
 */
#pragma once

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"

namespace fenwold::kit {

/// Scales its object with the height of the rectangle that holds it.
class HeightScaler : public Component {
public:
    HeightScaler(float naturalHeight, float leastScale, float mostScale)
        : _naturalHeight(naturalHeight), _leastScale(leastScale), _mostScale(mostScale) {}

protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    // The parent must be a rectangle. With a natural height of 1900, a parent 1520 high gives 0.8,
    // which a least scale of 0.9 raises to 0.9.
    void Fit() const {
        const float height = GetTransform().Parent()->AsRect()->Size().y;
        GetTransform().SetScale(std::clamp(height / _naturalHeight, _leastScale, _mostScale));
    }

    float _naturalHeight;
    float _leastScale;
    float _mostScale;
};

}  // namespace fenwold::kit
