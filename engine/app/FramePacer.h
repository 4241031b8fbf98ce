#pragma once
// Holds frames to a target rate by sleeping out what is left of each frame, and measures the real
// time between frames. A target of 0 does not wait (vsync or a benchmark sets the pace).

#include <chrono>

namespace eng {

class FramePacer {
public:
    explicit FramePacer(int targetFps = 60) { SetTarget(targetFps); }
    void SetTarget(int fps);
    int target() const { return targetFps; }

    // Waits until the frame's time is up, then answers the seconds since the previous call.
    double Pace();
    // Seconds between the last two calls.
    double lastFrameSeconds() const { return last; }

private:
    using Clock = std::chrono::steady_clock;
    int targetFps = 60;
    Clock::duration period{};
    Clock::time_point deadline{};
    Clock::time_point previous{};
    bool started = false;
    double last = 0;
};

}  // namespace eng
