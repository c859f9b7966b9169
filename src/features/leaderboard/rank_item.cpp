/*
 * Fills a row from either a rank or a score and derives the other through a pair of mirrored
 * curves. Both ways in call UpdateCurves first, because the conversions read the curves it builds
 * from the configuration and the score offset. Scores are scaled by _noise on the way to the curve
 * and divided by it on the way back, so the two directions agree.
 */
#include "features/leaderboard/rank_item.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/config/config_manager.h"
#include "game/game_manager.h"
#include "studio/utils/bot_names.h"
#include "studio/utils/formats.h"
#include "studio/utils/geometry.h"

namespace fenwold {
namespace {

/// A bot's score is nearly the least that earns its rank.
constexpr float kDepthInRank = 0.9f;
constexpr float kClimbingScale = 1.1f;

}  // namespace

void RankItem::InitByRank(int initRank, int scoreOffset, bool isPlayer) {
    // Such a row returns before its curves, rank, score and labels are touched.
    if (initRank <= 0) {
        GetComponent<CanvasGroup>()->alpha = 0;
        return;
    }
    UpdateCurves(scoreOffset);
    rank = initRank;
    score = RankToScore(rank);
    Init(isPlayer);
}

void RankItem::InitByScore(int initScore, int scoreOffset, bool isPlayer) {
    UpdateCurves(scoreOffset);
    score = initScore;
    rank = ScoreToRank(score);
    Init(isPlayer);
}

void RankItem::Init(bool isPlayer) {
    // The player's row is used again, perhaps while it is still counting.
    Tweens::Kill(*this);
    // A killed animation may have left the row swollen.
    GetTransform().SetScale(1);

    ShowRank(rank);
    nameText->SetText(isPlayer ? Gm()->Data().user.name : Utils::GetNameByRank(rank));
    ShowScore(score);
}

void RankItem::ShowRank(int shownRank) {
    rankText->SetText("#" + Utils::ToFormatString(shownRank));
}

void RankItem::ShowScore(int shownScore) {
    scoreText->SetText(Utils::ToFormatString(shownScore));
}

void RankItem::UpdateRank(int newScore, float duration, float scaleDuration, Action onComplete) {
    // The rank counts in a tween of its own. Its delay equals the swell that opens the sequence
    // below, so the rank and the score start together; onComplete waits until the row has shrunk
    // back.
    Tweens::Count(*this, rank, ScoreToRank(newScore), duration, [this](int value) {
        ShowRank(value);
    }).SetDelay(scaleDuration);
    Tweens::NewSequence(*this)
        .Append(Tweens::Scale(GetTransform(), kClimbingScale, scaleDuration))
        .Append(Tweens::Count(*this, score, newScore, duration, [this](int value) { ShowScore(value); }))
        .Append(Tweens::Scale(GetTransform(), 1, scaleDuration))
        .OnComplete(std::move(onComplete));
}

int RankItem::RankToScore(int forRank) const {
    // If the curve falls from 1000 at rank 10 to 900 at rank 11, rank 10 is read at 10.9, which
    // gives 910, and the row shows 863. Converted back, 863 lands near 10.901 and truncates to 10;
    // the gap below 11 absorbs the rounding.
    const float onCurve = _rankToScoreCurve.Evaluate(static_cast<float>(forRank) + kDepthInRank);
    return std::max(0, RoundToInt(onCurve / _noise));
}

int RankItem::ScoreToRank(int forScore) const {
    return std::max(1, TruncateToInt(_scoreToRankCurve.Evaluate(static_cast<float>(forScore) * _noise)));
}

void RankItem::UpdateCurves(int scoreOffset) {
    const ExtraFeatureConfig& config = Cfg()->gameCfg.extraFeatureConfig;
    std::vector<Keyframe> keys = config.rankToScoreCurve.Keys();
    for (Keyframe& key : keys) {
        // Keys with a score rise by the offset. A key at zero stays at zero and moves to another
        // rank instead, so the curve still ends at no points.
        if (key.value > 0) {
            key.value += static_cast<float>(scoreOffset);
        } else {
            key.time = config.GetMaxRankAtZeroScore(scoreOffset);
        }
    }
    _rankToScoreCurve = AnimationCurve(std::move(keys));
    InverseCurve();
}

// Swaps time and value in each key. Both curves are made linear, because only straight segments
// remain exact inverses between the keys when swapped.
void RankItem::InverseCurve() {
    Utils::SetCurveLinear(_rankToScoreCurve);
    _scoreToRankCurve = {};
    for (const Keyframe& key : _rankToScoreCurve.Keys()) _scoreToRankCurve.AddKey({key.value, key.time});
    Utils::SetCurveLinear(_scoreToRankCurve);
}

}  // namespace fenwold
