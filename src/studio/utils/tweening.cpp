#include "studio/utils/tweening.h"

#include "engine/core/game_time.h"
#include "engine/core/rect_transform.h"
#include "engine/render/virtual_camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "studio/utils/culture_info.h"

namespace fenwold::Utils {
namespace {

// Replaces each "{0}" or "{0:n2}" by what `write` makes of its number format. "{{" and "}}" stand for braces.
std::string Compose(std::string_view format, const std::function<std::string(std::string_view)>& write) {
    std::string text;
    while (!format.empty()) {
        std::size_t used = 1;
        const std::size_t close = format.find('}');
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format[0];
            used = 2;
        } else if (format.starts_with("{0}") ||
                   (format.starts_with("{0:") && close != std::string_view::npos)) {
            text += write(close > 2 ? format.substr(3, close - 3) : "");
            used = close + 1;
        } else if (format[0] == '{' || format[0] == '}') {
            throw std::invalid_argument("A label's format has a brace that is not part of {0}");
        } else {
            text += format[0];
        }
        format.remove_prefix(used);
    }
    return text;
}

}  // namespace

Tween DOOrthoSize(Ref<VirtualCamera> target, float endValue, float duration) {
    return Tweens::To(
        *target, [target] { return target->OrthographicSize(); },
        [target](float size) { target->SetOrthographicSize(size); }, endValue, duration);
}

Routine WaitFor(Predicate action, float delay) {
    for (float time = 0; time <= delay;) {
        time = action() ? time + Time::DeltaTime() : 0;
        co_await NextFrame();
    }
}

void ChangeText(Text& text, int start, int end, float duration) {
    ChangeText(text, std::int64_t{start}, std::int64_t{end}, duration, "{0}");
}

void ChangeText(Text& text, std::int64_t start, std::int64_t end, float duration, std::string format) {
    Tweens::SetDefaultRealTime(true);
    // The tween's own float is only the progress: it could not hold a large count exactly.
    Tweens::To(text, 0, 1, duration, [&text, start, end, format = std::move(format)](float progress) {
        const auto value =
            static_cast<std::int64_t>(std::lerp(static_cast<long double>(start), end, progress));
        text.SetText(
            Compose(format, [value](auto style) { return CultureInfo::Current().Format(value, style); }));
    });
}

void ChangeText(Text& text, float start, float end, float duration, std::string format) {
    Tweens::SetDefaultRealTime(true);
    Tweens::To(text, start, end, duration, [&text, format = std::move(format)](float value) {
        text.SetText(Compose(format, [value](auto) { return CultureInfo::Current().Format(value, ""); }));
    });
}

void ChangeImageFill(Image& image, float start, float end, float duration) {
    Tweens::To(image, start, end, duration, [&image](float fill) { image.fillAmount = fill; });
}

void ChangeImageWidth(RectTransform& image, float end, float duration) {
    Tweens::SizeDelta(image, {end, image.sizeDelta.y}, duration);
}

}  // namespace fenwold::Utils
