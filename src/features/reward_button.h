#pragma once

#include "studio/mv_behaviour.h"

namespace fenwold {

/// The home screen's way into a reward feature. It keeps itself up to date, once a second, while it is shown.
class RewardButton : public MVBehaviour {
public:
    /// The badge that says there is something to take.
    Ref<SceneObject> notif;

    virtual void OpenPopup() = 0;

protected:
    virtual void Refresh() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fenwold
