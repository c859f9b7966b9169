#pragma once

#include "engine/core/component.h"

namespace fenwold {
class Image;
class Text;
}  // namespace fenwold

namespace fenwold::sdk {

/// The strip along the bottom of the screen. It keeps its height in canvas units, as the room that the game
/// leaves for it does, until it is fitted again.
class TestBanner : public Component {
public:
    /// Hidden, and with no height yet.
    static TestBanner& Create();
    /// Screen pixels to a density-independent unit.
    static float ScreenDensity();

    void FitToScreen();
    bool FitsScreen() const;
    /// In screen pixels.
    Vec2 Size() const;
    void SetBackgroundColor(Color color);
    void SetExpanded(bool expanded);

    Action onClicked;
    /// The window has taken a shape that calls for another height, and has kept it for a moment.
    Action onOutgrown;

protected:
    void Update() override;

private:
    float CanvasScale() const;
    float FittingHeight() const;

    Ref<RectTransform> _strip;
    Ref<Image> _background;
    Ref<Text> _slogan;
    Vec2 _screenSize;
    float _secondsSinceResize = 0;
    bool _isSettled = true;
};

}  // namespace fenwold::sdk
