#pragma once

#include "sdk/local/ads/system_sheet.h"

namespace fenwold {
class Text;
}

namespace fenwold::sdk {

/// A full-screen test ad. It can be closed at any time; a rewarded one earns nothing if it is closed early.
class TestAdCard : public SystemSheet {
public:
    enum class Kind { Interstitial, RewardedVideo, AppOpen };

    static constexpr float kSecondsToReward = 3;

    /// Only while no other sheet is up.
    static TestAdCard& Open(Kind kind);
    static Ref<TestAdCard> Showing() { return SystemSheet::Showing().As<TestAdCard>(); }

    explicit TestAdCard(Kind kind) : _kind(kind) {}

    Kind GetKind() const { return _kind; }
    /// A rewarded video that has yet to earn its reward.
    bool IsPlaying() const { return _kind == Kind::RewardedVideo && !_hasEarned; }

    Action onClicked;
    Action onRewardEarned;

private:
    void AddHeader(RectTransform& page);
    void AddAdvert(RectTransform& page);
    void AddVideoProgress(RectTransform& page);
    void PlayVideo();

    Kind _kind;
    double _openedAt = 0;
    bool _hasEarned = false;
    Ref<RectTransform> _progress;
    Ref<Text> _status;
};

const char* ToString(TestAdCard::Kind kind);

}  // namespace fenwold::sdk
