#pragma once

#include "engine/core/component.h"

namespace fenwold {

class Text;

/// Counts whole seconds of game time down to zero. It keeps its seconds across a stop.
class Timer : public Component {
public:
    /// Shows `time` and stands still. `onTimeOut` runs once each time a countdown reaches zero.
    void Init(int time, Action onTimeOut);
    /// Does nothing while it runs.
    void StartTimer();
    void StopTimer();
    /// Does not restart a countdown that has ended.
    void AddTime(int time);
    void UpdateTimeText();

    Ref<Text> timerText;

private:
    Routine TimerCoroutine();

    int _time = 0;
    Action _onTimeOut;
    bool _isTimerRunning = false;
};

}  // namespace fenwold
