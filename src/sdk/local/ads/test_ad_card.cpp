/*
 * Draws a full-screen test ad and, for a rewarded video, runs its countdown. Open builds the page
 * from top to bottom and returns the card, on which the caller then sets the callbacks. The close
 * button goes through SystemSheet's Close, and PlayVideo reposts itself until the reward is
 * earned. Both the layout and the countdown depend on IsPlaying or the time of opening, so these
 * must be in place first.
 */
#include "sdk/local/ads/test_ad_card.h"

#include <fmt/core.h>

#include "engine/core/game_time.h"
#include "engine/core/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/local/ads/system_ui.h"

namespace fenwold::sdk {
namespace {

using namespace system_ui;

constexpr float kHeaderY = 820;
constexpr Vec2 kProgressSize{880, 24};

}  // namespace

const char* ToString(TestAdCard::Kind kind) {
    // With no default case, a compiler can warn when a new kind is left out. The empty string is
    // for values outside the enumeration.
    switch (kind) {
        case TestAdCard::Kind::Interstitial:
            return "Interstitial";
        case TestAdCard::Kind::RewardedVideo:
            return "RewardedVideo";
        case TestAdCard::Kind::AppOpen:
            return "AppOpen";
    }
    return "";
}

TestAdCard& TestAdCard::Open(Kind kind) {
    RectTransform& page = CreateCanvas("TestAdCard", Depth::Fullscreen);
    AddFill(page, kBackdrop);
    TestAdCard& card = page.Add<TestAdCard>(kind);
    // Must be set before AddVideoProgress, whose first PlayVideo step already measures from it.
    // Counted from the initial 0, the video could pass as fully watched at once.
    card._openedAt = Time::RealTime();
    card.AddHeader(page);
    card.AddAdvert(page);
    if (card.IsPlaying()) card.AddVideoProgress(page);
    return card;
}

void TestAdCard::AddHeader(RectTransform& page) {
    constexpr Vec2 kTagSize{280, 96};
    Image& tag = AddRoundedBox(page, {-300, kHeaderY}, kTagSize, kHighlight, 30);
    AddLabel(tag.GetRectTransform(), "Test ad", {}, kTagSize, 54, kBackdrop);

    Image& disc = AddPicture(page, "ui/disc", {375, kHeaderY}, 130);
    disc.color = kSurface;
    AddPicture(disc.GetRectTransform(), "icons/close", {}, 84);
    closeButton = disc.GetSceneObject().Add<Button>();
    closeButton->targetGraphic = disc;
    closeButton->onClick.Add({this, [this] { Close(); }});
}

void TestAdCard::AddAdvert(RectTransform& page) {
    // A video leaves room below for its progress.
    RectTransform& card =
        AddRoundedBox(page, {0, IsPlaying() ? 30.0f : -30.0f}, {880, 1320}, kSurface, 70).GetRectTransform();
    AddPicture(card, "test_ads/balloon", {0, 220}, 780);
    AddLabel(card, "Balloon Post", {0, -265}, {780, 110}, 84);
    Text& slogan = AddLabel(card, "Letters that take the scenic route", {0, -360}, {800, 70}, 44, kFaintText);
    AddButton(card, "Learn more", {0, -530}).onClick.Add({this, [this, &slogan] {
                                                              slogan.SetText(
                                                                  "There is no more: it is only a test");
                                                              // The button stays in place, so each further tap
                                                              // raises onClicked again.
                                                              Scheduler::Post(onClicked);
                                                          }});
}

void TestAdCard::AddVideoProgress(RectTransform& page) {
    const float radius = kProgressSize.y / 2;
    RectTransform& track = AddRoundedBox(page, {0, -710}, kProgressSize, kSurface, radius).GetRectTransform();
    _progress = AddRoundedBox(track, {}, kProgressSize, kHighlight, radius).GetRectTransform();
    // Pins the bar to the middle of the track's left edge, so that a growing width extends it to
    // the right only.
    _progress->pivot = _progress->anchorMin = _progress->anchorMax = {0, 0.5f};
    _status = AddLabel(page, "", {0, -795}, {880, 80}, 52);
    // Comes last, since the first step writes to both _progress and _status.
    PlayVideo();
}

// The suspended game runs no updates, so each step asks for the next as a service's answer.
void TestAdCard::PlayVideo() {
    const auto watched = static_cast<float>(Time::RealTime() - _openedAt + Time::kTolerance);
    // The bar starts as wide as it is high, which keeps its ends round, and grows to the full
    // track. With 1.5 of the 3 seconds watched it is halfway between 24 and 880, at 452.
    _progress->sizeDelta.x = Lerp(kProgressSize.y, kProgressSize.x, Clamp01(watched / kSecondsToReward));
    if (watched < kSecondsToReward) {
        // Rounded up, so the text never shows 0 while the reward is still to come: with 2.2
        // seconds watched, the 0.8 left reads as 1.
        _status->SetText(fmt::format("Reward in {:.0f}", std::ceil(kSecondsToReward - watched)));
        Scheduler::Post({this, &TestAdCard::PlayVideo});
        return;
    }
    // Set before the callback runs, so that IsPlaying is already false for whoever it tells.
    _hasEarned = true;
    _status->SetText("Reward earned");
    _status->style.face = kHighlight;
    onRewardEarned();
}

}  // namespace fenwold::sdk
