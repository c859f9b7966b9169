#pragma once

#include <cstdint>
#include <string>

#include "engine/tween/tween.h"

namespace fenwold {

class Image;
class RectTransform;
class Text;
class VirtualCamera;

namespace Utils {

Tween DOOrthoSize(Ref<VirtualCamera> target, float endValue, float duration);

/// Ends once `action` has held, frame after frame, for more than `delay` seconds of game time.
Routine WaitFor(Predicate action, float delay);

/// Counts a label from `start` to `end`. `format` takes the number as "{0}", or a whole one as "{0:n0}" too.
/// Beware: each makes real time the default of every later tween.
void ChangeText(Text& text, int start, int end, float duration);
void ChangeText(Text& text, std::int64_t start, std::int64_t end, float duration, std::string format);
void ChangeText(Text& text, float start, float end, float duration, std::string format);

void ChangeImageFill(Image& image, float start, float end, float duration);
void ChangeImageWidth(RectTransform& image, float end, float duration);

}  // namespace Utils
}  // namespace fenwold
