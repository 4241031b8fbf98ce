#include "engine/app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace eng {

void FramePacer::SetTarget(int fps) {
    targetFps = std::max(fps, 0);
    period = targetFps > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps))
                           : Clock::duration::zero();
    started = false;
}

double FramePacer::Pace() {
    Clock::time_point now = Clock::now();
    if (!started) {
        started = true;
        previous = now;
        deadline = now + period;
        last = 0;
        return 0;
    }
    if (period > Clock::duration::zero()) {
        // Sleep most of the way, then yield to the deadline: sleeps overshoot by up to a millisecond.
        if (deadline - now > std::chrono::milliseconds(2)) std::this_thread::sleep_until(deadline - std::chrono::milliseconds(1));
        while (Clock::now() < deadline) std::this_thread::yield();
        now = Clock::now();
        // A frame that ran long starts the schedule afresh instead of rushing to catch up.
        deadline = now - deadline > period ? now + period : deadline + period;
    }
    last = std::chrono::duration<double>(now - previous).count();
    previous = now;
    return last;
}

}  // namespace eng
