/*
 * Plays the player's climb through the ranking and settles what it brings. Init sets the tier and
 * its reward, moves the rivals ahead for the time away, builds the rows and starts a short delay.
 * UpdateRank then adds the score to the user data and scrolls the list, and OnClimbEnded pays for
 * a new tier, offers a video for a small gap or shows the continue button. Until the delay ends
 * the points exist only in _levelScore, which is why FinishClimb forces the remaining steps
 * through.
 */
#include "features/leaderboard/popup_leaderboard.h"

#include <fmt/format.h>

#include "ads/ad_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "features/leaderboard/listed_ranks.h"
#include "features/leaderboard/rank_item.h"
#include "features/leaderboard/tier_reward.h"
#include "game/config/config_manager.h"
#include "game/game_manager.h"
#include "studio/ui/mv_button.h"
#include "studio/utils/formats.h"
#include "studio/utils/game_helper.h"
#include "studio/utils/interface.h"

namespace fenwold {
namespace {

constexpr float kClimbDelaySeconds = 1;
constexpr float kSwellSeconds = 0.3f;
constexpr float kClimbSeconds = 1;
constexpr float kRefuseDelaySeconds = 2;
constexpr float kPunchScale = 1.05f;
constexpr float kPunchSeconds = 0.15f;

// Two yoyo loops scale the object up and back again, so it ends at the scale it began with.
void Punch(Transform& object) {
    Tweens::Scale(object, kPunchScale, kPunchSeconds).SetLoops(2, LoopType::Yoyo);
}

// The result points into the configured list, so the same tier has the same address in every call;
// UpdateTier relies on that. An empty list throws, because GetTierConfig takes the last element.
std::vector<const TierConfig*> HighestFirst(const std::vector<TierConfig>& configured) {
    if (configured.empty()) throw std::logic_error("No leaderboard tiers are configured");
    std::vector<const TierConfig*> tiers;
    for (const TierConfig& tier : configured) tiers.push_back(&tier);
    std::ranges::stable_sort(tiers, std::ranges::greater(), &TierConfig::scoreRequire);
    return tiers;
}

}  // namespace

void PopupLeaderboard::Show(int lvScore) {
    PopupLeaderboard& panel = Open();
    // Before OnAppear, because the rows are chosen from the rank that _levelScore leads to.
    panel.PrepareClimb(lvScore);
    panel.OnAppear();
}

// A climb that is still under way is finished first, so that its score and its tier count exactly once.
void PopupLeaderboard::PrepareClimb(int lvScore) {
    FinishClimb();
    // Only after FinishClimb, or the pending delay would be killed and its score lost. This also
    // stops a refuse button that is still waiting to appear from the last climb.
    Tweens::Kill(*this);
    _levelScore = lvScore;
    // Completing the climb on a save moves its points from _levelScore into the user data.
    Gm()->OnSaving.AddListener({this, &PopupLeaderboard::FinishClimb});
}

void PopupLeaderboard::FinishClimb() {
    // Completing the delay runs UpdateRank, which starts the scroll; completing the scroll runs
    // OnClimbEnded. In the opposite order the new scroll would be left running.
    _climbDelay.Complete();
    Tweens::Complete(*scrollRect->content);
}

void PopupLeaderboard::Init() {
    for (const Ref<MVButton>& button : {continueButton, addRankButton, refuseAddRankButton})
        button->Hide(/*instant=*/true);
    // The result is ignored here: this call sets the tier before the climb, against which
    // OnClimbEnded compares.
    UpdateTier();
    // Fixed before the climb, since reaching the tier moves _nextTierConfig on to the one after
    // it.
    UpdateTierReward();
    // Must precede BuildRows, which places the player and the rivals by the offset changed here.
    ApplyOfflineDecline();
    BuildRows();
    Utils::SnapTo(*scrollRect, RowNearest(playerRank->rank), 0);
    _climbDelay = Tweens::DelayedCall(*this, kClimbDelaySeconds, {this, &PopupLeaderboard::UpdateRank});
}

void PopupLeaderboard::ApplyOfflineDecline() {
    const ExtraFeatureConfig& config = Cfg()->gameCfg.extraFeatureConfig;
    UserData& user = Gm()->Data().user;
    const DateTime now = DateTime::Now();
    const std::int64_t elapsed = TruncateToInt((now - user.lastTimeLogOut).TotalSeconds());
    // An interval of 0 turns the decline off, and would otherwise divide by zero.
    if (config.decreaseRankTimeInterval != 0) {
        // Whole steps only. With an interval of 60, a minimum of 3600 and 3725 seconds away, 125 /
        // 60 gives 2 steps. A shorter absence than the minimum gives zero or less and changes
        // nothing.
        const std::int64_t steps =
            (elapsed - config.minDecreaseRankOfflineTime) / config.decreaseRankTimeInterval;
        const std::int64_t decline = steps * config.decreaseRankScoreOffset;
        if (decline > 0) user.totalScoreOffset = SaturatingAdd(user.totalScoreOffset, Saturate(decline));
    }
    // Restarts the measurement, so that the next Init, such as the one after a video, does not
    // count the same absence again.
    user.lastTimeLogOut = now;
}

void PopupLeaderboard::BuildRows() {
    const UserData& user = Gm()->Data().user;
    // First, because ScoreToRank below uses the curves that this call sets up.
    playerRank->InitByScore(user.score, user.totalScoreOffset, /*isPlayer=*/true);
    const int newRank = playerRank->ScoreToRank(SaturatingAdd(user.score, _levelScore));

    // At once, or the old rows would still take up room in the layout below.
    Utils::DestroyChildrenImmediate(rankItemContainer->GetTransform());
    _rankItems.clear();
    for (const int rank : ListedRanks(playerRank->rank, newRank)) {
        _rankItems.push_back(rankItemPrefab.Instantiate(rankItemContainer->GetTransform()));
        _rankItems.back()->InitByRank(rank, user.totalScoreOffset);
    }
    // Needed now, as Init scrolls to one of these rows straight afterwards.
    rankItemContainer->Recompute();
}

// The first row of that very rank, except after a loss of points, for which no such row is listed.
RectTransform& PopupLeaderboard::RowNearest(int rank) const {
    const auto distance = [rank](const Ref<RankItem>& row) { return std::abs(row->rank - rank); };
    // The list is never empty here: ListedRanks returns at least the two neighbours at each end.
    return std::ranges::min(_rankItems, {}, distance)->GetRectTransform();
}

void PopupLeaderboard::UpdateRank() {
    int& score = Gm()->Data().user.score;
    // Written through the reference before the animation starts, so the user data holds the new
    // score while the labels are still counting.
    score = SaturatingAdd(score, _levelScore);
    playerRank->UpdateRank(score, kClimbSeconds, kSwellSeconds);
    // The scroll waits for kSwellSeconds, as the player's labels do, so the rows move while the
    // numbers count.
    Utils::SnapTo(*scrollRect, RowNearest(playerRank->ScoreToRank(score)), kClimbSeconds, kSwellSeconds,
                  {this, &PopupLeaderboard::OnClimbEnded});
}

void PopupLeaderboard::OnClimbEnded() {
    // Dropping to a lower tier earns nothing.
    if (UpdateTier() && _levelScore > 0) {
        Punch(tierIcon->GetTransform());
        Punch(tierLabel->GetTransform());
        tierReward->ClaimReward();
    } else if (const int gap = GapOnOffer()) {
        addRankButton->Show();
        addRankLabel->SetText(fmt::format("+{} scores", gap));
        Tweens::DelayedCall(*this, kRefuseDelaySeconds, {this, [this] { refuseAddRankButton->Show(); }});
    } else {
        continueButton->Show();
    }
}

int PopupLeaderboard::GapOnOffer() const {
    if (!_nextTierConfig) return 0;
    // In 64 bits, so that a very negative score cannot overflow the difference. For a tier at 500,
    // a score of 492 gives a gap of 8, which is offered; 489 gives 11, which is not.
    const std::int64_t gap = std::int64_t{_nextTierConfig->scoreRequire} - Gm()->Data().user.score;
    return gap > 0 && gap <= kMaximumRankDiffToOfferNextTier ? static_cast<int>(gap) : 0;
}

void PopupLeaderboard::AddRank() {
    const int gap = GapOnOffer();
    if (gap == 0) return;
    // The gap is captured when the video is requested, so the climb brings the number of points
    // checked here.
    const auto climb = [this, gap] {
        PrepareClimb(gap);
        Init();
    };
    AdManager::Instance()->ShowRewardedAds(AdPlacement::kUpRankToNextTier, {this, climb});
}

bool PopupLeaderboard::GetTierConfig() {
    const std::vector<const TierConfig*> tiers = HighestFirst(Cfg()->gameCfg.extraFeatureConfig.tierConfigs);

    // A score below every tier counts as the lowest.
    const int score = std::max(Gm()->Data().user.score, tiers.back()->scoreRequire);
    // Sorted highest first, the first tier within the score is the current one and its predecessor
    // is the next. With tiers at 0, 100 and 500, a score of 250 finds 100 and then 500. The clamp
    // above guarantees a match.
    const auto reached =
        std::ranges::find_if(tiers, [score](const TierConfig* tier) { return tier->scoreRequire <= score; });
    _currentTierConfig = *reached;
    _nextTierConfig = reached == tiers.begin() ? nullptr : *(reached - 1);
    return !_nextTierConfig;
}

bool PopupLeaderboard::UpdateTier() {
    const TierConfig* before = _currentTierConfig;
    const bool isTop = GetTierConfig();
    GameHelper::SetActive(maxScores, !isTop);
    tierMinScoreLabel->SetText((isTop ? ">" : "") + Utils::ToFormatString(_currentTierConfig->scoreRequire));
    if (!isTop) tierMaxScoreLabel->SetText(Utils::ToFormatString(_nextTierConfig->scoreRequire));
    tierIcon->sprite = _currentTierConfig->icon;
    tierLabel->SetText(_currentTierConfig->tierName + " Tier");
    return _currentTierConfig != before;
}

void PopupLeaderboard::UpdateTierReward() {
    nextTierReward->SetActive(_nextTierConfig != nullptr);
    // At the top tier the reward keeps its former content inside the hidden container.
    if (!_nextTierConfig) return;
    if (_nextTierConfig->rewardType == RewardType::Coin) {
        tierReward->InitCoin(_nextTierConfig->coinRewardValue);
    } else {
        tierReward->InitGift();
    }
}

}  // namespace fenwold
