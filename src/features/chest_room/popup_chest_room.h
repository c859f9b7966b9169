#pragma once

#include <vector>

#include "studio/ui/panel.h"

namespace fenwold {

class ChestItem;
class MVButton;

/// Nine chests, dealt afresh at every showing and opened for a key each. No screen opens it.
class PopupChestRoom : public Panel<PopupChestRoom, UiPanelType::PopupChestRoom> {
public:
    static constexpr int kChestCount = 9;

    std::vector<Ref<ChestItem>> chestItems;
    std::vector<Ref<SceneObject>> keys;
    /// Holds `keys`; shown while the player has any.
    Ref<SceneObject> keyContainer;
    /// Shown when the keys have run out and a chest is still closed.
    Ref<MVButton> getKeyButton;

    /// False, and nothing opens, unless the player holds a full set of keys.
    static bool Show();

    /// Gives a full set of keys.
    void GetKey();

private:
    void Init() override;
    void SpendKey();
    void UpdateKey();
    void OnKeysReturned();
    void OnKeysRunOut();
};

}  // namespace fenwold
