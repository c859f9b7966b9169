#pragma once

#include "engine/core/animation_curve.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class Text;

/// A row of the leaderboard. There are no real opponents: a configured curve gives every rank its score, and
/// `scoreOffset` is how far the bots have moved ahead of that curve. Its object needs a canvas group.
class RankItem : public MVBehaviour {
public:
    Ref<Text> rankText;
    Ref<Text> nameText;
    Ref<Text> scoreText;
    int rank = 0;
    int score = 0;

    /// A rank of 0 or less makes an invisible row, which keeps its place in the list.
    void InitByRank(int initRank, int scoreOffset = 0, bool isPlayer = false);
    void InitByScore(int initScore, int scoreOffset = 0, bool isPlayer = false);
    /// At least 1. It uses the offset that the row was last given.
    int ScoreToRank(int forScore) const;
    /// Swells the row while its labels count to the new score and its rank. `rank` and `score` stay.
    void UpdateRank(int newScore, float duration, float scaleDuration, Action onComplete = nullptr);

private:
    void Init(bool isPlayer);
    int RankToScore(int forRank) const;
    void UpdateCurves(int scoreOffset);
    void InverseCurve();
    void ShowRank(int shownRank);
    void ShowScore(int shownScore);

    AnimationCurve _rankToScoreCurve;
    AnimationCurve _scoreToRankCurve;
    /// Keeps the bots' scores off round numbers.
    float _noise = 1.054321f;
};

}  // namespace fenwold
