#pragma once

#include "studio/mv_behaviour.h"

namespace fenwold {

class CanvasGroup;
class Image;
class MVButton;
class Text;

/// One chest of the chest room.
class ChestItem : public MVBehaviour {
public:
    enum class RewardType { Coin = 0, Gift = 1 };

    /// The closed chest.
    Ref<MVButton> chestButton;
    Ref<Transform> coin;
    Ref<Text> coinValue;
    Ref<Image> giftIcon;
    /// Fades the whole chest for a peek.
    Ref<CanvasGroup> canvasGroup;
    /// What stands in the closed chest's place once it has been opened.
    Ref<SceneObject> opened;

    bool Claimed() const { return _claimed; }
    void SetClaimed(bool claimed);

    // Each closes the chest on a new prize. `onClaim` spends the key and pays.
    void InitCoin(int value, Action onClaim);
    void InitGift(Action onClaim);

    /// Opens the chest, if it is closed and the player has a key.
    void Claim();
    void HideReward();
    /// Shows the prize faded, and locks the chest.
    void PeekReward();

private:
    void Init(RewardType rewardType, Action onClaim);
    Transform& PrizePicture() const;

    bool _claimed = false;
    Action _onClaim;
    RewardType _rewardType = RewardType::Coin;
};

}  // namespace fenwold
