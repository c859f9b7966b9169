#include "scenes/panel_warming.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_warmer.h"
#include "scenes/kit/panels.h"
#include "studio/ui/gui_manager.h"

namespace fenwold {

void WarmPanels(Transform& sceneRoot, std::initializer_list<UiPanelType> panels) {
    RectTransform& object = sceneRoot.CreateRect("PanelWarmer");
    // Last, so that it sees how much the frame has had to do already.
    object.Add<Canvas>().sortingOrder = INT32_MAX;
    object.Add<CanvasScaler>().referenceResolution = kit::kReferenceSize;
    GraphicWarmer& warmer = object.Add<GraphicWarmer>();
    for (const UiPanelType id : panels)
        warmer.Add([id](Transform& parent) { GUIManager::Instance()->GetPrefab(id).Instantiate(parent); });
}

}  // namespace fenwold
