/*
 * Counts down in a routine that takes off one second at a time, and calls back at the end.
 * `_isTimerRunning` keeps a second routine from starting.
 */
#include "features/challenge/timer.h"

#include "engine/ui/text.h"
#include "studio/utils/formats.h"
#include "studio/utils/yielders.h"

namespace fenwold {

void Timer::Init(int time, Action onTimeOut) {
    _time = time;
    _onTimeOut = std::move(onTimeOut);
    UpdateTimeText();
    StopTimer();
}

void Timer::StartTimer() {
    if (!_isTimerRunning) StartRoutine(TimerCoroutine());
}

void Timer::StopTimer() {
    StopAllRoutines();
    // The stopped routine cannot clear this itself, and `StartTimer` would then refuse to start
    // again.
    _isTimerRunning = false;
}

void Timer::AddTime(int time) {
    _time = SaturatingAdd(_time, time);
    UpdateTimeText();
}

void Timer::UpdateTimeText() {
    timerText->SetText(Utils::ToTimeFormatCompact(_time));
}

Routine Timer::TimerCoroutine() {
    _isTimerRunning = true;
    do {
        // The wait comes first: from 3 the label goes to 2, 1 and 0, and the callback runs after
        // three seconds.
        co_await Yielders::Get(1);
        AddTime(-1);
    } while (_time > 0);
    _onTimeOut();
    _isTimerRunning = false;
}

}  // namespace fenwold
