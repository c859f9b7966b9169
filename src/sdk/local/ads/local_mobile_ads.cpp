/*
 * Stands in for a mobile ads service that serves app-open ads. Initialize starts the watch on
 * application pauses, and a load answers after a delay with either an ad or an error. The ad
 * handed out then runs its own show: a failure is posted, while a success opens a test card and
 * posts the opening events.
 */
#include "sdk/local/ads/local_mobile_ads.h"

#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "sdk/local/ads/ad_supply.h"
#include "sdk/local/ads/test_ad_card.h"
#include "sdk/local/event_recorder.h"

namespace fenwold::sdk {
namespace {

constexpr EventRecorder kRecorder("mobile_ads");
// Millionths of the currency unit, so each show pays 0.005 USD.
constexpr std::int64_t kRevenueMicros = 5000;

class LocalAppOpenAd : public AppOpenAd, public std::enable_shared_from_this<LocalAppOpenAd> {
public:
    explicit LocalAppOpenAd(LocalSettings::Ad answer) : _answer(answer) {}

    // The callbacks keep the ad alive, since a listener may drop it while it is being told.
    void Show() override {
        kRecorder.Record("show", "AppOpen");
        // This needs a shared_ptr that already owns the ad, as the one made in FinishLoad does. On
        // an ad built any other way it throws std::bad_weak_ptr.
        const std::shared_ptr<AppOpenAd> ad = shared_from_this();
        if (const std::optional<AdError> error = DisplayError(_answer)) {
            Scheduler::Post(Action::Unowned([ad, error] { ad->onFailedToPresent.Dispatch(*error); }));
            return;
        }
        TestAdCard::Open(TestAdCard::Kind::AppOpen).onClosed =
            Action::Unowned([ad] { ad->onClosed.Dispatch(); });
        // One action raises all three events, which fixes their order: opened, impression, paid.
        Scheduler::Post(Action::Unowned([ad] {
            ad->onOpened.Dispatch();
            ad->onImpressionRecorded.Dispatch();
            ad->onPaid.Dispatch({"USD", kRevenueMicros});
        }));
    }

private:
    LocalSettings::Ad _answer;
};

class PauseListener : public Component {
public:
    Delegate<void(bool)> onPause;

private:
    void OnApplicationPause(bool paused) override { onPause(paused); }
};

}  // namespace

void LocalMobileAds::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    kRecorder.Record("set_raise_events_on_main_thread", "", {{"value", onMainThread}});
}

void LocalMobileAds::Initialize(Action onComplete) {
    kRecorder.Record("init");
    // Posted ahead of the guard, so a repeated call still gets its completion, while the pause
    // listener is created only once.
    Scheduler::Post(std::move(onComplete));
    if (std::exchange(_isStarted, true)) return;
    PauseListener& listener = Scene::PersistentRoot().CreateChild("AppStateNotifier").Add<PauseListener>();
    listener.onPause = {this, &LocalMobileAds::ReportPause};
}

void LocalMobileAds::ReportPause(bool paused) {
    onAppStateChanged.Dispatch(paused ? AppState::Background : AppState::Foreground);
}

void LocalMobileAds::LoadAppOpenAd(const std::string& adUnitId, LoadCallback onAnswer) {
    kRecorder.Record("load", "AppOpen", {{"ad_unit", adUnitId}});
    Scheduler::Post({this, [this, onAnswer] { FinishLoad(onAnswer); }}, kAdLoadSeconds);
}

void LocalMobileAds::FinishLoad(const LoadCallback& onAnswer) const {
    const std::optional<AdError> error = LoadError(_answer);
    // The listener gets exactly one of the two: a null ad with an error, or an ad with no error.
    onAnswer(error ? nullptr : std::make_shared<LocalAppOpenAd>(_answer), error);
}

}  // namespace fenwold::sdk
