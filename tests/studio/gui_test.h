#pragma once

#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "studio/ui/gui_manager.h"
#include "support/engine_test.h"

namespace fenwold {

/// A panel manager with empty layers, on a screen half the size of the 1080 x 1920 reference.
class GuiTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{0.5f, 0.5f};

    GuiTest() {
        Lifecycle::Build([this] {
            gui = Create<GUIManager>();
            RectTransform& root = gui->GetTransform().CreateRect();
            gui->rootCanvasScaler = root.Add<CanvasScaler>();
            gui->root = root.Add<Canvas>();
            gui->rootCanvasGroup = root.Add<CanvasGroup>();
            for (Ref<Canvas>* layer :
                 {&gui->layerScreen, &gui->layerPopup, &gui->layerNotify, &gui->layerLoading}) {
                *layer = root.CreateRect().Stretch().Add<Canvas>();
            }
        });
    }

    /// A rectangle in the middle of `parent` that stops the pointer.
    static RectTransform& AddBox(Transform& parent, Vec2 size = {400, 200}) {
        RectTransform& box = parent.CreateRect().Place({}, size);
        box.Add<Graphic>();
        return box;
    }

    Ref<GUIManager> gui;
};

}  // namespace fenwold
