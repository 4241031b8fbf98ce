/*
 * Turns frame time into values and callbacks for every pooled tween. The engine hook calls Tick,
 * which passes each top-level record through UpdateRoot to Goto. A tweener then computes a value
 * and hands it to its setter, while a sequence moves its timeline and sends its children back
 * through Goto. Start values are read only on the first advance, in Startup. Any callback may kill
 * the record being worked on, so the code checks alive again after each one. A kill only marks and
 * queues a record; it is recycled when the outermost Scope closes.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <glm/ext/quaternion_exponential.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

// Rides inside the engine's frame hook. The engine drops its hooks when it goes away, and with
// them this binding, which lets go of every tween made under that engine.
class TweenBinding {
public:
    explicit TweenBinding(uint32_t s) : serial(s) {}
    ~TweenBinding() { TweenManager::Instance().Unbind(serial); }
    TweenBinding(const TweenBinding&) = delete;
    TweenBinding& operator=(const TweenBinding&) = delete;

private:
    uint32_t serial;
};

namespace {

int Components(TweenValueKind kind) {
    switch (kind) {
        case TweenValueKind::Float1: return 1;
        case TweenValueKind::Float2: return 2;
        case TweenValueKind::Float3:
        case TweenValueKind::Euler: return 3;
        case TweenValueKind::Float4:
        case TweenValueKind::Quat: return 4;
    }
    return 4;
}

Quat ToQuat(const TweenValue& v) { return TweenTraits<Quat>::Unpack(v); }
TweenValue FromQuat(const Quat& q) { return TweenTraits<Quat>::Pack(q); }

// Brings an angle into -180 up to but not including 180. 270 gives fmod(450, 360) = 90, so -90.
// fmod keeps the sign of its input, hence the correction: -190 gives -10, then 350, so 170.
float WrapDegrees(float d) {
    float w = std::fmod(d + 180.0f, 360.0f);
    if (w < 0) w += 360.0f;
    return w - 180.0f;
}

// Used to turn a speed into a duration, so Startup must have filled change first. Quaternions give
// degrees: a dot of 0.7071 is a half angle of 45, so 90. abs is there because q and -q are the
// same rotation, and min keeps rounding from pushing acos out of its domain.
float Distance(const TweenRecord& r) {
    if (r.valueKind == TweenValueKind::Quat) {
        float d = std::min(1.0f, std::abs(glm::dot(ToQuat(r.start), ToQuat(r.end))));
        return 2.0f * std::acos(d) * math::kRad2Deg;
    }
    float sum = 0;
    for (int c = 0; c < Components(r.valueKind); ++c) sum += r.change.v[c] * r.change.v[c];
    return std::sqrt(sum);
}

}  // namespace

// Scopes nest, one per running update or callback, and only the outermost lets the pool take
// records back. References to records therefore hold for the whole of any scope.
TweenManager::Scope::~Scope() {
    if (--manager.depth == 0) manager.Flush();
}

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Install(Engine& e) {
    TweenManager& m = Instance();
    if (m.engine == &e) return;
    if (m.engine) {
        // Moving to another engine: the old hook's binding clears every tween as it goes.
        Engine* old = m.engine;
        m.engine = nullptr;
        old->RemoveHook(m.hookId);
    }
    // Every copy of the hook's lambda shares this one binding, so its destructor runs once, with
    // the last copy. The serial is raised only after the old hook is removed: a binding destroyed
    // during that removal still matches in Unbind and clears the tweens.
    auto binding = std::make_shared<TweenBinding>(++m.bindSerial);
    m.engine = &e;
    m.hookId = e.AddHook(FramePhase::AfterRoutines, [binding] {
        TweenManager::Instance().Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
}

void TweenManager::Unbind(uint32_t serial) {
    // A binding from an earlier installation must not detach the engine installed since.
    if (serial != bindSerial) return;
    engine = nullptr;
    hookId = 0;
    Clear();
}

// Without an engine a tween can still be made, but nothing ticks it; the next Allocate tries to
// bind again.
void TweenManager::EnsureBound() {
    if (!engine && Engine::Exists()) Install(Engine::Current());
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (uint32_t i : active) {
        const TweenRecord& r = chunks[i / kChunkSize][i % kChunkSize];
        // Nested records can linger in active until a Flush removes them, so every walk over the
        // list has to skip them.
        if (r.alive && !r.IsNested()) ++n;
    }
    return n;
}

uint32_t TweenManager::Allocate(TweenKind kind) {
    EnsureBound();
    if (freeList.empty()) {
        uint32_t base = uint32_t(chunks.size()) * kChunkSize;
        chunks.push_back(std::make_unique<TweenRecord[]>(kChunkSize));
        freeList.reserve(freeList.size() + kChunkSize);
        // Pushed from high to low, so the lowest index is handed out first.
        for (uint32_t i = kChunkSize; i-- > 0;) freeList.push_back(base + i);
        active.reserve(PoolCapacity());
        dead.reserve(PoolCapacity());
    }
    uint32_t index = freeList.back();
    freeList.pop_back();
    TweenRecord& r = At(index);
    uint32_t generation = r.generation;
    // The item list is carried over for its capacity and the generation for handle checks;
    // everything else returns to its defaults, so no setting leaks from the previous use.
    auto items = std::move(r.items);
    items.clear();
    r = TweenRecord{};
    r.generation = generation;
    r.items = std::move(items);
    r.self = index;
    r.kind = kind;
    r.alive = true;
    active.push_back(index);
    return index;
}

TweenRecord* TweenManager::Find(uint32_t index, uint32_t generation) {
    if (generation == 0 || index >= PoolCapacity()) return nullptr;
    TweenRecord& r = At(index);
    return r.alive && r.generation == generation ? &r : nullptr;
}

void TweenManager::Tick(float scaledDt, float unscaledDt) {
    Scope scope(*this);
    // Tweens made during this update wait for the next frame.
    const size_t n = active.size();
    // Goes by index because callbacks may append to active and reallocate it. The open Scope holds
    // back Flush, so entries do not shift during the walk.
    for (size_t i = 0; i < n; ++i) UpdateRoot(active[i], scaledDt, unscaledDt);
}

// A tween made without a target also has a null reference; hasTarget tells it from one whose
// target has died.
bool TweenManager::TargetGone(const TweenRecord& r) const { return r.hasTarget && !r.target.Get(); }

void TweenManager::UpdateRoot(uint32_t index, float scaledDt, float unscaledDt) {
    TweenRecord& r = At(index);
    if (!r.alive || r.IsNested()) return;
    // Checked before the playing flag, so a paused tween is dropped with its target too.
    if (TargetGone(r)) {
        Kill(r, false);
        return;
    }
    if (r.hasHost) {
        // The one switch: an inactive object holds its tweens where they are.
        const GameObject* host = r.host.Get();
        if (host && !host->activeInHierarchy()) return;
    }
    if (!r.playing || r.complete) return;
    float dt = r.unscaled ? unscaledDt : scaledDt;
    if (dt <= 0) return;
    if (r.delayElapsed < r.delay) {
        r.delayElapsed += dt;
        if (r.delayElapsed < r.delay) return;
        // Only the time beyond the delay is played. With a delay of 0.5, 0.45 already elapsed and
        // a dt of 0.1, the tween advances by 0.05.
        dt = r.delayElapsed - r.delay;
        r.delayElapsed = r.delay;
    }
    Goto(r, r.position + dt, true);
    if (r.alive && r.complete && r.autoKill) Kill(r, true);
}

void TweenManager::Startup(TweenRecord& r) {
    if (r.started) return;
    // Set before the getter and OnStart run, so re-entering from either returns at once.
    r.started = true;
    if (r.kind == TweenKind::Sequence) {
        // ApplyCycle stops at the first item not yet reached, which needs this order. The sort is
        // stable, so items with equal starts run in the order they were added.
        std::stable_sort(r.items.begin(), r.items.end(),
                         [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
    } else {
        if (!r.startFixed && r.getter && !TargetGone(r)) r.start = r.getter();
        const int n = Components(r.valueKind);
        if (!r.endFixed) {
            if (!r.relative)
                r.end = r.endParam;
            else if (r.valueKind == TweenValueKind::Quat)
                r.end = FromQuat(ToQuat(r.start) * ToQuat(r.endParam));
            else
                for (int c = 0; c < n; ++c) r.end.v[c] = r.start.v[c] + r.endParam.v[c];
        }
        for (int c = 0; c < n; ++c) r.change.v[c] = r.end.v[c] - r.start.v[c];
        // From 350 to 10 the raw change is -340, which wraps to 20. Relative turns are left alone,
        // so an offset of 720 still spins twice.
        if (r.valueKind == TweenValueKind::Euler && !r.relative)
            for (int c = 0; c < 3; ++c) r.change.v[c] = WrapDegrees(r.change.v[c]);
        if (r.speedBased) {
            float speed = r.duration;
            // A distance of 10 at speed 5 becomes 2 seconds; a speed of zero or less makes the
            // tween instant.
            r.duration = speed > 0 ? Distance(r) / speed : 0;
        }
    }
    // A zero-length loop repeated forever would never end a frame.
    if (r.duration <= 0) r.loops = 1;
    // Fires even when the caller's callbacks flag is off. OnStart may kill the tween, so callers
    // check alive afterwards.
    Fire(r, &TweenRecord::onStart);
}

void TweenManager::Goto(TweenRecord& r, float position, bool callbacks) {
    if (r.kind == TweenKind::Sequence)
        GotoSequence(r, position, callbacks);
    else
        GotoTweener(r, position, callbacks);
}

void TweenManager::ApplyValue(TweenRecord& r, int loop, float t) {
    if (!r.setter || TargetGone(r)) return;
    // Odd yoyo loops mirror the time before easing, so the way back retraces the same curve: t =
    // 0.25 reads the ease at 0.75.
    bool backwards = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    float u = backwards ? 1 - t : t;
    float e = r.easeCustom ? Easing::Evaluate(r.ease, u, r.easeA, r.easeP) : Easing::Evaluate(r.ease, u);
    TweenValue v;
    if (r.valueKind == TweenValueKind::Quat) {
        Quat a = ToQuat(r.start), b = ToQuat(r.end);
        Quat q = glm::slerp(a, b, e);
        // b * inverse(a) is the turn made by one loop. If that is 30 degrees, loop 2 adds 60 to
        // the eased rotation.
        if (r.loopType == LoopType::Incremental && loop > 0) q = glm::pow(b * glm::inverse(a), float(loop)) * q;
        v = FromQuat(glm::normalize(q));
    } else {
        // Each incremental loop starts where the last one ended: start 0, change 10, loop 2 and e
        // = 0.5 give 25.
        float k = r.loopType == LoopType::Incremental ? float(loop) + e : e;
        for (int c = 0; c < Components(r.valueKind); ++c) v.v[c] = r.start.v[c] + r.change.v[c] * k;
    }
    r.setter(v);
}

void TweenManager::GotoTweener(TweenRecord& r, float position, bool callbacks) {
    Startup(r);
    if (!r.alive) return;
    const bool endless = r.loops < 0;
    const float total = r.FullDuration();
    position = std::max(0.0f, endless ? position : std::min(position, total));
    int loop, done;
    float t;
    bool finished;
    // With duration 2 and 3 loops, position 5 is loop 2 at t = 0.5 with 2 loops done. Position 6
    // must stay in loop 2 at t = 1 with 3 done; plain division would give loop 3 at t = 0 and snap
    // a restarting tween back to its start.
    if (r.duration <= 0) {
        loop = 0, done = 1, t = 1, finished = true;
    } else if (!endless && position >= total) {
        loop = r.loops - 1, done = r.loops, t = 1, finished = true;
    } else {
        double q = double(position) / double(r.duration);
        loop = int(std::floor(q));
        t = float(q - loop);
        done = loop;
        finished = false;
    }
    r.position = position;
    ApplyValue(r, loop, t);
    if (callbacks) Fire(r, &TweenRecord::onUpdate);
    if (!r.alive) return;
    int before = r.completedLoops;
    r.completedLoops = done;
    // One long step can pass several loops, and each gets its own callback. Moving backwards fires
    // none.
    if (callbacks)
        for (int k = before; k < done && r.alive; ++k) Fire(r, &TweenRecord::onStepComplete);
    if (!r.alive) return;
    // OnComplete fires only on the change to complete, not each time the end is applied again.
    bool was = r.complete;
    r.complete = finished;
    if (callbacks && finished && !was) Fire(r, &TweenRecord::onComplete);
}

void TweenManager::GotoSequence(TweenRecord& r, float position, bool callbacks) {
    Startup(r);
    if (!r.alive) return;
    const float length = r.duration;
    if (length <= 0) {
        // Only instant items: everything happens at once.
        ApplyCycle(r, 0, callbacks);
        if (!r.alive) return;
        r.position = 0;
        if (callbacks) Fire(r, &TweenRecord::onUpdate);
        if (!r.alive || r.complete) return;
        r.completedLoops = 1;
        r.complete = true;
        if (callbacks) Fire(r, &TweenRecord::onStepComplete);
        if (callbacks && r.alive) Fire(r, &TweenRecord::onComplete);
        return;
    }
    const bool endless = r.loops < 0;
    const float total = r.FullDuration();
    position = std::max(0.0f, endless ? position : std::min(position, total));
    int loop;
    float t;
    if (!endless && position >= total) {
        loop = r.loops - 1;
        t = length;
    } else {
        loop = int(std::floor(double(position) / double(length)));
        t = position - float(loop) * length;
    }
    if (loop < r.completedLoops) {
        // Back into an earlier loop (a sequence nested in a yoyo): replay from the start quietly.
        Rewind(r);
        callbacks = false;
    }
    // The ease bends the sequence's whole timeline, not its children one by one. An overshooting
    // ease may go past either end; ApplyCycle caps how far each child follows.
    auto eased = [&r, length](float local) {
        if (r.ease == Ease::Linear) return local;
        float u = r.easeCustom ? Easing::Evaluate(r.ease, local / length, r.easeA, r.easeP)
                               : Easing::Evaluate(r.ease, local / length);
        return u * length;
    };
    // Plays every passed loop to its end, so a long frame skips no callback and leaves no child
    // halfway.
    while (r.completedLoops < loop) {
        bool backwards = r.loopType == LoopType::Yoyo && r.completedLoops % 2 == 1;
        ApplyCycle(r, backwards ? 0 : length, callbacks);
        if (!r.alive) return;
        ++r.completedLoops;
        if (callbacks) Fire(r, &TweenRecord::onStepComplete);
        if (!r.alive) return;
        if (r.loopType != LoopType::Yoyo) {
            // Rewind zeroes the loop count, so it is saved around the call. Incremental sequences
            // take this path as well and replay like Restart.
            int done = r.completedLoops;
            Rewind(r);
            r.completedLoops = done;
        } else if (r.completedLoops % 2 == 0) {
            for (auto& item : r.items)
                if (item.child == kNoTween) item.lastLocal = -1;  // callbacks fire again going forward
        }
    }
    bool backwards = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    // On the way back, a length of 4 and t = 1 put the timeline at 3.
    ApplyCycle(r, eased(backwards ? length - t : t), callbacks);
    if (!r.alive) return;
    r.position = position;
    if (callbacks) Fire(r, &TweenRecord::onUpdate);
    if (!r.alive) return;
    bool finished = !endless && position >= total;
    if (finished && !r.complete) {
        // The loop above counts only up to the last loop, because the end position still belongs
        // to it; the last one is counted here.
        r.completedLoops = r.loops;
        r.complete = true;
        if (callbacks) Fire(r, &TweenRecord::onStepComplete);
        if (callbacks && r.alive) Fire(r, &TweenRecord::onComplete);
    } else if (!finished) {
        r.complete = false;
    }
}

void TweenManager::ApplyCycle(TweenRecord& r, float to, bool callbacks) {
    // Items stay put once the sequence has started, so references into the list hold.
    const float from = r.cyclePos;
    r.cyclePos = to;
    if (to >= from) {
        for (SequenceItem& item : r.items) {
            if (to < item.start) break;
            if (item.child == kNoTween) {
                // Marked as reached even in a quiet pass, so the callback does not fire late on
                // the next step.
                if (item.lastLocal < 0) {
                    item.lastLocal = 0;
                    if (callbacks && item.callback) {
                        Scope scope(*this);
                        item.callback();
                    }
                }
            } else {
                // An item starting at 2 with length 3 gets local time 2 at timeline 4, and stays
                // at 3 from timeline 5 on. Passing the end this way makes sure the child gets its
                // final value.
                float local = std::min(to - item.start, item.length);
                if (local != item.lastLocal) {
                    item.lastLocal = local;
                    GotoChild(At(item.child), local, callbacks);
                }
            }
            if (!r.alive) return;
        }
    } else {
        // Latest items are undone first, so where several drive the same value the earliest has
        // the last word. Callback items do not fire backwards.
        for (size_t i = r.items.size(); i-- > 0;) {
            SequenceItem& item = r.items[i];
            if (item.child == kNoTween || item.lastLocal < 0) continue;
            float local = std::clamp(to - item.start, 0.0f, item.length);
            if (local != item.lastLocal) {
                item.lastLocal = local;
                GotoChild(At(item.child), local, callbacks);
            }
            if (!r.alive) return;
        }
    }
}

void TweenManager::GotoChild(TweenRecord& child, float local, bool callbacks) {
    // A nested tween whose target is gone sits out quietly; the rest of the sequence plays on.
    if (!child.alive || TargetGone(child)) return;
    // local covers the child's loops. The child's own delay, playing flag and autoKill are not
    // consulted on this path.
    Goto(child, local, callbacks);
}

// Puts values back without firing callbacks. started stays set, so captured start and end values
// are reused and OnStart does not fire again. A record that never started has nothing to undo.
void TweenManager::Rewind(TweenRecord& r) {
    if (!r.started) return;
    if (r.kind == TweenKind::Tweener) {
        ApplyValue(r, 0, 0);
    } else {
        for (size_t i = r.items.size(); i-- > 0;) {
            SequenceItem& item = r.items[i];
            if (item.lastLocal < 0) continue;
            if (item.child != kNoTween) {
                TweenRecord& child = At(item.child);
                if (child.alive && !TargetGone(child)) Rewind(child);
            }
            item.lastLocal = -1;
        }
        r.cyclePos = 0;
    }
    r.position = 0;
    r.completedLoops = 0;
    r.complete = false;
}

void TweenManager::Complete(TweenRecord& r) {
    Scope scope(*this);
    if (!r.alive) return;
    if (TargetGone(r)) {
        Kill(r, false);
        return;
    }
    // With 4 loops completed, loops becomes 5 and the tween ends at five durations.
    if (r.loops < 0) r.loops = r.completedLoops + 1;  // an endless tween ends with its current loop
    r.delayElapsed = r.delay;
    // Must come before FullDuration is read: until start-up, a speed-based tween's duration holds
    // its speed.
    Startup(r);
    if (!r.alive) return;
    Goto(r, r.FullDuration(), true);
    if (r.alive && r.autoKill) Kill(r, true);
}

void TweenManager::Restart(TweenRecord& r) {
    Scope scope(*this);
    if (!r.alive) return;
    Rewind(r);
    r.delayElapsed = 0;
    r.playing = true;
}

// alive is cleared first, so a kill from inside OnKill returns at once and the record is queued
// only once. Nested tweens die with their sequence, without an OnKill of their own.
void TweenManager::Kill(TweenRecord& r, bool callbacks) {
    if (!r.alive) return;
    Scope scope(*this);
    r.alive = false;
    dead.push_back(r.self);
    for (const SequenceItem& item : r.items)
        if (item.child != kNoTween) KillNested(At(item.child));
    if (callbacks) Fire(r, &TweenRecord::onKill);
}

void TweenManager::KillNested(TweenRecord& r) {
    if (!r.alive) return;
    r.alive = false;
    dead.push_back(r.self);
    for (const SequenceItem& item : r.items)
        if (item.child != kNoTween) KillNested(At(item.child));
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    Scope scope(*this);
    int n = 0;
    // The size is read again on each pass, so matching tweens made by the callbacks are killed as
    // well.
    for (size_t i = 0; i < active.size(); ++i) {
        TweenRecord& r = At(active[i]);
        if (!r.alive || r.IsNested() || !r.hasTarget || !(r.target == target)) continue;
        if (complete) Complete(r);
        // Does nothing if Complete already killed the tween through autoKill; it is needed for
        // those kept alive after finishing.
        Kill(r, true);
        ++n;
    }
    return n;
}

int TweenManager::KillEverything(bool complete) {
    Scope scope(*this);
    int n = 0;
    for (size_t i = 0; i < active.size(); ++i) {
        TweenRecord& r = At(active[i]);
        if (!r.alive || r.IsNested()) continue;
        if (complete) Complete(r);
        Kill(r, true);
        ++n;
    }
    return n;
}

int TweenManager::SetPlaying(const Object* target, bool playing) {
    if (!target) return 0;
    int n = 0;
    // Only a flag changes and no callback runs, so the list cannot grow during this walk.
    for (uint32_t i : active) {
        TweenRecord& r = At(i);
        if (!r.alive || r.IsNested() || !r.hasTarget || !(r.target == target)) continue;
        r.playing = playing;
        ++n;
    }
    return n;
}

bool TweenManager::HasTweens(const Object* target) {
    if (!target) return false;
    for (uint32_t i : active) {
        TweenRecord& r = At(i);
        // Paused tweens, and finished ones kept for Restart, count too.
        if (r.alive && !r.IsNested() && r.hasTarget && r.target == target) return true;
    }
    return false;
}

void TweenManager::Fire(TweenRecord& r, std::function<void()> TweenRecord::*slot) {
    if (!(r.*slot)) return;
    // Moved out while it runs, so a callback that replaces or kills its own tween is safe.
    std::function<void()> fn = std::move(r.*slot);
    r.*slot = nullptr;
    {
        Scope scope(*this);
        fn();
    }
    // Put back only if the tween lives and the callback set no replacement. While it runs the slot
    // is empty, so the same event raised from inside does nothing.
    if (r.alive && !(r.*slot)) r.*slot = std::move(fn);
}

void TweenManager::Flush() {
    if (depth > 0 || dead.empty()) return;
    // Purged before any index returns to the free list, so a reused index cannot appear in active
    // twice.
    std::erase_if(active, [this](uint32_t i) {
        const TweenRecord& r = At(i);
        return !r.alive || r.IsNested();
    });
    for (uint32_t i : dead) Release(i);
    dead.clear();
}

void TweenManager::Release(uint32_t index) {
    TweenRecord& r = At(index);
    r.getter = nullptr;
    r.setter = nullptr;
    r.onStart = nullptr;
    r.onUpdate = nullptr;
    r.onStepComplete = nullptr;
    r.onComplete = nullptr;
    r.onKill = nullptr;
    r.items.clear();
    r.alive = false;
    // Moving the generation on makes old handles stop matching. Wrapping round skips 0, which
    // marks a handle that was never set.
    r.generation = r.generation + 1 == 0 ? 1 : r.generation + 1;
    freeList.push_back(index);
}

void TweenManager::Clear() {
    if (depth > 0) {
        // From inside a callback: kill now, the pool takes the records back when it unwinds.
        for (uint32_t i : active)
            if (At(i).alive && !At(i).IsNested()) Kill(At(i), false);
        return;
    }
    active.clear();
    dead.clear();
    // Release pushes every index again below; without this, free ones would be listed twice and
    // handed to two tweens.
    freeList.clear();
    // Every record goes back, live or not: generations move on, so no old handle matches.
    for (uint32_t i = uint32_t(PoolCapacity()); i-- > 0;) Release(i);
}

}  // namespace eng
