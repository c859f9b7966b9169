#pragma once

#include "engine/core/component.h"

namespace fenwold {

class Image;

/// A bar that shows a value between 0 and `MaxValue`.
class Slider : public Component {
public:
    /// A filled image gets the share as its fill amount. Any other is stretched over that share of its
    /// parent, so that a sliced one keeps its round ends, and is hidden at 0.
    Ref<Image> fill;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float maxValue);

protected:
    void OnEnable() override;

private:
    float _value = 0;
    float _maxValue = 1;
};

}  // namespace fenwold
