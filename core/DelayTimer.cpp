/*
 * Runs callbacks after waits by starting coroutines on the host component. Both repeating forms
 * share one coroutine and differ in the count they pass.
 */
#include "core/DelayTimer.h"

#include "engine/scene/Component.h"

namespace {
constexpr int kForever = -1;
}

eng::RoutineHandle DelayTimer::Delay(eng::Component& host, float seconds, std::function<void()> action) {
    return host.StartRoutine(DelayRoutine(seconds, std::move(action)));
}

eng::RoutineHandle DelayTimer::Repeat(eng::Component& host, float delay, float interval, std::function<void()> action) {
    return host.StartRoutine(RepeatRoutine(delay, interval, kForever, std::move(action)));
}

eng::RoutineHandle DelayTimer::RepeatTimes(eng::Component& host, float delay, float interval, int times,
                                           std::function<void()> action) {
    // Clamped because a caller's -1 would equal kForever and repeat without end.
    return host.StartRoutine(RepeatRoutine(delay, interval, times <= 0 ? 0 : times, std::move(action)));
}

// Parameters are taken by value so the coroutine still owns its action after the caller returns.
eng::Routine DelayTimer::DelayRoutine(float seconds, std::function<void()> action) {
    co_await eng::WaitSeconds(seconds);
    if (action) action();
}

eng::Routine DelayTimer::RepeatRoutine(float delay, float interval, int times, std::function<void()> action) {
    co_await eng::WaitSeconds(delay);
    while (times == kForever || times > 0) {
        // A kForever count is left unchanged.
        if (times > 0) --times;
        if (action) action();
        co_await eng::WaitSeconds(interval);
    }
}
