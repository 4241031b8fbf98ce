#pragma once
// Delayed and repeated callbacks as routines on a host component, in scaled game time (they pause
// at time scale 0 and die with the host). Each answers the routine's handle, to stop it early.

#include "engine/routine/Routine.h"

#include <functional>

namespace eng {
class Component;
}

class DelayTimer {
public:
    static eng::RoutineHandle Delay(eng::Component& host, float seconds, std::function<void()> action);
    // After delay, forever: action, then wait interval.
    static eng::RoutineHandle Repeat(eng::Component& host, float delay, float interval, std::function<void()> action);
    // After delay, `times` rounds of action then wait interval; times <= 0 calls nothing.
    static eng::RoutineHandle RepeatTimes(eng::Component& host, float delay, float interval, int times,
                                          std::function<void()> action);

private:
    static eng::Routine DelayRoutine(float seconds, std::function<void()> action);
    static eng::Routine RepeatRoutine(float delay, float interval, int times, std::function<void()> action);
};
