/*
 * Turns a clamped value into a share of the maximum and shows it through the fill image.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace fenwold {

void Slider::SetValue(float value) {
    _value = value > 0 ? std::min(value, _maxValue) : 0;
    if (!fill) return;
    const float share = _maxValue > 0 ? _value / _maxValue : 0;
    if (fill->type == ImageType::Filled) {
        fill->fillAmount = share;
        return;
    }
    RectTransform& bar = fill->GetRectTransform();
    bar.anchorMin.x = 0;
    bar.anchorMax.x = share;
    fill->SetEnabled(share > 0);
}

void Slider::SetMaxValue(float maxValue) {
    _maxValue = std::max(maxValue, 0.0f);
    // Clamps again, since the maximum may have dropped below the value: 8 of 10 becomes 5 of 5.
    SetValue(_value);
}

void Slider::OnEnable() {
    SetValue(_value);
}

}  // namespace fenwold
