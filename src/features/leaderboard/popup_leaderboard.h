#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/tween/tween.h"
#include "studio/ui/panel.h"

namespace fenwold {

class Image;
class LayoutGroup;
class MVButton;
class RankItem;
class ScrollView;
class Text;
class TierReward;
struct TierConfig;

/// The player among made-up rivals, who creep ahead while the player is away. It shows the climb that a score
/// brings, and pays for a new tier; both happen whether or not it stays open. No screen opens it.
class PopupLeaderboard : public Panel<PopupLeaderboard, UiPanelType::PopupLeaderboard> {
public:
    /// The widest gap to the next tier, in points, that a video may close.
    static constexpr int kMaximumRankDiffToOfferNextTier = 10;

    Ref<Image> tierIcon;
    Ref<Text> tierLabel;
    Ref<Text> tierMinScoreLabel;
    Ref<Text> tierMaxScoreLabel;
    /// Shown only below the top tier.
    std::vector<Ref<SceneObject>> maxScores;
    Ref<SceneObject> nextTierReward;
    Ref<TierReward> tierReward;
    Ref<ScrollView> scrollRect;
    Ref<LayoutGroup> rankItemContainer;
    /// Stands still over the scroll view's origin, while the other rows move behind it.
    Ref<RankItem> playerRank;
    Template<RankItem> rankItemPrefab;
    Ref<MVButton> continueButton;
    Ref<MVButton> addRankButton;
    Ref<Text> addRankLabel;
    Ref<MVButton> refuseAddRankButton;

    /// `lvScore` is added to the player's leaderboard score.
    static void Show(int lvScore);

    /// Closes a small gap to the next tier, for a video.
    void AddRank();

private:
    void PrepareClimb(int lvScore);
    void FinishClimb();
    void Init() override;
    void ApplyOfflineDecline();
    void BuildRows();
    RectTransform& RowNearest(int rank) const;
    void UpdateRank();
    void OnClimbEnded();

    /// Sets the current and the next tier. True at the top tier, which has no next.
    bool GetTierConfig();
    /// True if the tier has changed.
    bool UpdateTier();
    void UpdateTierReward();
    /// The points to the next tier if a video may buy them, else 0.
    int GapOnOffer() const;

    const TierConfig* _currentTierConfig = nullptr;
    const TierConfig* _nextTierConfig = nullptr;
    int _levelScore = 0;
    std::vector<Ref<RankItem>> _rankItems;
    /// The pause before the climb.
    Tween _climbDelay;
};

}  // namespace fenwold
