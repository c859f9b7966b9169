#pragma once

#include <vector>

#include "engine/core/template.h"
#include "game/config/challenge_config.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class Image;
class Text;

/// A target as a popup shows it: the fruit, with a count or a done mark.
class ChallengeTargetUI : public MVBehaviour {
public:
    /// Replaces the children of `container` with a view of each target, and answers those in order.
    static std::vector<Ref<ChallengeTargetUI>> Fill(Transform& container,
                                                    const Template<ChallengeTargetUI>& prefab,
                                                    const std::vector<ChallengeTargetData>& targets);

    void Init(const ChallengeTargetData& targetData);
    void SetDone(bool isDone);

    Ref<Image> icon;
    Ref<Text> require;
    Ref<SceneObject> done;
};

}  // namespace fenwold
