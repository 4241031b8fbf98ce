/*
 * Holds suspended coroutine frames and resumes them on each Tick, destroying a frame once it
 * finishes, is stopped or has no active host. Start moves the frame out of the Routine and shares
 * one state record with the returned handle. StopAll only sets a flag there, so a routine may stop
 * itself while its frame is running; the next check in Tick frees it.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace eng {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    if (routine.Done()) {
        state->done = true;  // it finished in its synchronous first run
        return RoutineHandle(state);
    }
    entries.push_back({Ref<Component>(&host), routine.Release(), state});
    return RoutineHandle(std::move(state));
}

void RoutineScheduler::StopAll(const Component& host) {
    for (auto& e : entries)
        if (e.host.Get() == &host) e.state->stopped = true;
}

void RoutineScheduler::Tick() {
    const double scaledNow = Time::TimeSinceStart();
    const double realNow = Time::UnscaledTime();
    const uint32_t frame = Time::FrameCount();
    // Routines started while ticking are appended and wait for the next tick.
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        // Advance may start routines and so reallocate entries; copy out what is needed and index
        // again afterwards.
        Routine::Handle h = entries[i].handle;
        RoutineState* st = entries[i].state.get();
        Component* host = entries[i].host.Get();
        bool dead = st->stopped || !host || !host->gameObject().activeInHierarchy();
        if (!dead && Routine::Advance(h, scaledNow, realNow, frame)) {
            st->done = true;
            dead = true;
        }
        // Catches a routine that was stopped during its own Advance, so it goes now and not a tick
        // later.
        if (st->stopped) dead = true;
        if (dead) {
            if (!st->done) st->stopped = true;
            h.destroy();
            entries[i].handle = {};
        }
    }
    // Close the gaps in order: {A, dead, C} becomes {A, C} with out = 2, and the tail is erased.
    size_t out = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].handle) continue;
        if (out != i) entries[out] = std::move(entries[i]);
        ++out;
    }
    entries.erase(entries.begin() + long(out), entries.end());
}

void RoutineScheduler::Clear() {
    // Destroying a frame may run destructors that start or stop routines; take the list first.
    auto all = std::move(entries);
    entries.clear();
    for (auto& e : all) {
        e.state->stopped = true;
        if (e.handle) e.handle.destroy();
    }
}

}  // namespace eng
