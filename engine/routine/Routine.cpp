/*
 * Records what a coroutine waits for and resumes it once that is over. The awaiters store the wait
 * in the promise, the timed and next-frame ones through Arm; Advance then tests it with Ready,
 * going down through awaited children first.
 */
#include "engine/routine/Routine.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <exception>

namespace eng {

// The exception ends here: it is logged, the routine counts as done, and a parent awaiting it
// carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine", "a routine ended with an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine", "a routine ended with an unknown exception");
    }
}

namespace {
void Arm(Routine::Handle h, WaitKind kind, double until = 0) {
    auto& p = h.promise();
    p.wait = kind;
    p.until = until;
    // A wait armed in frame 7 can end in frame 8 at the earliest.
    p.frameArmed = Time::FrameCount();
}
}  // namespace

void WaitNextFrame::await_suspend(Routine::Handle h) const noexcept { Arm(h, WaitKind::NextFrame); }
void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    Arm(h, WaitKind::Scaled, Time::TimeSinceStart() + seconds);
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    Arm(h, WaitKind::Real, Time::UnscaledTime() + seconds);
}

bool Routine::Ready(Handle h, double scaledNow, double realNow, uint32_t frame) {
    auto& p = h.promise();
    switch (p.wait) {
        case WaitKind::None: return true;
        case WaitKind::NextFrame: return frame > p.frameArmed;
        // Every timed wait lasts at least until the next frame, even for zero seconds.
        case WaitKind::Scaled: return frame > p.frameArmed && scaledNow >= p.until;
        case WaitKind::Real: return frame > p.frameArmed && realNow >= p.until;
        case WaitKind::Until: return p.predicate();
        case WaitKind::While: return !p.predicate();
        case WaitKind::Child: return !p.child || p.child.done();
    }
    return true;
}

bool Routine::Advance(Handle h, double scaledNow, double realNow, uint32_t frame) {
    auto& p = h.promise();
    // A child that finishes in this call lets its parent resume in the same call.
    if (p.wait == WaitKind::Child && p.child && !p.child.done()) {
        if (!Advance(p.child, scaledNow, realNow, frame)) return false;
    } else if (!Ready(h, scaledNow, realNow, frame)) {
        return false;
    }
    if (p.child) {
        p.child.destroy();
        p.child = {};
    }
    // The old child, wait and predicate are cleared before resuming, because the body may set new
    // ones at its next co_await and clearing later would erase them.
    p.wait = WaitKind::None;
    p.predicate = nullptr;
    h.resume();
    return h.done();
}

}  // namespace eng
