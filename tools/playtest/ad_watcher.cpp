#include "playtest/ad_watcher.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "playtest/driver.h"
#include "playtest/screen_reader.h"
#include "sdk/local/ads/test_ad_card.h"

namespace fenwold::playtest {
namespace {

using sdk::TestAdCard;

/// How long the automatic viewer takes to find the cross.
constexpr int kReactionFrames = 6;

}  // namespace

std::optional<std::string> AdWatcher::AdOnScreen() {
    const Ref<TestAdCard> card = TestAdCard::Showing();
    if (!card) return std::nullopt;
    return ToString(card->GetKind());
}

void AdWatcher::CloseAd(Driver& driver, bool watchToEnd) {
    const Ref<TestAdCard> card = TestAdCard::Showing();
    if (!card) throw std::runtime_error("There is no ad on screen");
    const auto hasPlayed = [&] { return !card || !card->IsPlaying(); };
    if (watchToEnd) driver.WaitUntil(hasPlayed, TestAdCard::kSecondsToReward + 1);

    if (Input::Pointer().isDown) driver.Release();
    if (card) driver.Tap(PlaceOfPixel(card->closeButton->GetTransform().Position().XY()));
    if (card) throw std::runtime_error("A tap on the cross did not close the ad");
    // The game hears of it on the next frame.
    driver.Frame();
}

void AdWatcher::AfterFrame() {
    const Ref<TestAdCard> card = TestAdCard::Showing();
    _framesSinceEnd = card && !card->IsPlaying() ? _framesSinceEnd + 1 : 0;
    // Not through the pointer, which belongs to the script and may be in the middle of a drag.
    if (automatic && _framesSinceEnd >= kReactionFrames) card->closeButton->onClick.Invoke();
}

}  // namespace fenwold::playtest
