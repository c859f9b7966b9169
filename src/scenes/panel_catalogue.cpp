#include "scenes/panel_catalogue.h"

#include "studio/ui/ui_panel.h"

namespace fenwold {
namespace {

template <class T>
PanelTemplate Entry(Ref<T> (*build)(Transform& layer)) {
    return {T::kId, build};
}

}  // namespace

std::vector<PanelTemplate> PanelCatalogue() {
    return {};
}

}  // namespace fenwold
