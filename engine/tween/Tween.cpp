/*
 * Implements the tween handle: creating tweens, setting them up, controlling them and acting on
 * the tweens of a target. A handle holds an index and a generation, and its methods look the
 * record up in the manager; a lookup that finds nothing turns the call into a no-op or a zero
 * result. The transform shortcuts build getter and setter callables around a raw pointer and name
 * the transform as target. Delay, loops, relative and speed must be set before the tween starts,
 * while ease, callbacks and time source can change later.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace eng {
namespace {

GameObject* HostOf(Object* target) {
    if (auto* g = dynamic_cast<GameObject*>(target)) return g;
    if (auto* c = dynamic_cast<Component*>(target)) return &c->gameObject();
    return nullptr;
}

TweenManager& Manager() { return TweenManager::Instance(); }

}  // namespace

TweenRecord* Tween::Record() const { return Manager().Find(index, generation); }

// Null means either a dead handle, which is silent, or a nested tween, which is logged. Settings
// that go through Record instead still work on a nested tween.
TweenRecord* Tween::Controllable(const char* what) const {
    TweenRecord* r = Record();
    if (r && r->IsNested()) {
        Log::Warning("Tween", "{} ignored: a tween inside a sequence is driven by the sequence", what);
        return nullptr;
    }
    return r;
}

bool Tween::IsActive() const { return Record() != nullptr; }

bool Tween::IsPlaying() const {
    const TweenRecord* r = Record();
    return r && r->playing && !r->complete;
}

bool Tween::IsComplete() const {
    const TweenRecord* r = Record();
    return r && r->complete;
}

float Tween::Duration(bool includeLoops) const {
    const TweenRecord* r = Record();
    if (!r) return 0;
    return includeLoops ? r->FullDuration() : r->duration;
}

float Tween::Elapsed() const {
    const TweenRecord* r = Record();
    return r ? r->position : 0;
}

int Tween::CompletedLoops() const {
    const TweenRecord* r = Record();
    return r ? r->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = Record()) {
        r->ease = ease;
        r->easeCustom = false;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenRecord* r = Record()) {
        r->ease = ease;
        r->easeCustom = true;
        r->easeA = overshootOrAmplitude;
        r->easeP = period;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A nested tween is refused because Sequence::Adopt has already turned its delay into a place
    // on the timeline and set it to 0.
    if (TweenRecord* r = Controllable("SetDelay"); r && !r->started) r->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Controllable("SetLoops"); r && !r->started) {
        // Any negative count is stored as -1 for endless, and 0 becomes 1.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (TweenRecord* r = Record()) r->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* r = Record(); r && !r->started) r->relative = relative;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenRecord* r = Controllable("SetSpeedBased"); r && !r->started) {
        if (r->kind == TweenKind::Sequence)
            Log::Warning("Tween", "a sequence cannot be speed-based; ignored");
        else
            r->speedBased = speedBased;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenRecord* r = Record()) r->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (TweenRecord* r = Record()) {
        r->target.Reset(target);
        // The flag keeps apart a tween that never had a target and one whose target is gone, which
        // From tests; a null target clears it. The host pair is set the same way.
        r->hasTarget = target != nullptr;
        GameObject* host = HostOf(target);
        r->host.Reset(host);
        r->hasHost = host != nullptr;
    }
    return *this;
}

// Swaps the direction: the value given as the end becomes the start, and the current value becomes
// the end. With x at 10 and a given 3, the tween runs from 3 to 10, or from 13 to 10 if relative.
Tween& Tween::From(bool relative) {
    TweenRecord* r = Record();
    if (!r) return *this;
    if (r->kind != TweenKind::Tweener || r->started || r->endFixed) {
        Log::Warning("Tween", "From() needs a tween that has not started; ignored");
        return *this;
    }
    // The getter may hold a raw pointer to the target, so it must not run once the target is gone.
    if (r->hasTarget && !r->target.Get()) return *this;
    // A start fixed by MakeFixed comes first, then the live value; with neither, the end value
    // itself is used.
    TweenValue current = r->startFixed ? r->start : (r->getter ? r->getter() : r->endParam);
    TweenValue from = r->endParam;
    if (relative) {
        if (r->valueKind == TweenValueKind::Quat) {
            from = TweenTraits<Quat>::Pack(TweenTraits<Quat>::Unpack(current) * TweenTraits<Quat>::Unpack(r->endParam));
        } else {
            for (int c = 0; c < 4; ++c) from.v[c] = current.v[c] + r->endParam.v[c];
        }
    }
    r->start = from;
    r->end = current;
    r->startFixed = true;
    r->endFixed = true;
    // The target shows the from value at once, not a frame later.
    if (r->setter) r->setter(r->start);
    return *this;
}

// Each callback setter replaces the function stored before, so a tween has one per event.
Tween& Tween::OnStart(std::function<void()> fn) {
    if (TweenRecord* r = Record()) r->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (TweenRecord* r = Record()) r->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (TweenRecord* r = Record()) r->onStepComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenRecord* r = Record()) r->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (TweenRecord* r = Record()) r->onKill = std::move(fn);
    return *this;
}

// Pause, Play and TogglePause only change a flag and leave the position alone; going back to the
// start takes Restart.
void Tween::Pause() {
    if (TweenRecord* r = Controllable("Pause")) r->playing = false;
}

void Tween::Play() {
    if (TweenRecord* r = Controllable("Play")) r->playing = true;
}

void Tween::TogglePause() {
    if (TweenRecord* r = Controllable("TogglePause")) r->playing = !r->playing;
}

void Tween::Restart() {
    if (TweenRecord* r = Controllable("Restart")) Manager().Restart(*r);
}

void Tween::Complete() {
    if (TweenRecord* r = Controllable("Complete")) Manager().Complete(*r);
}

void Tween::Kill(bool complete) {
    TweenRecord* r = Controllable("Kill");
    if (!r) return;
    TweenManager& m = Manager();
    // The scope spans both steps because r is used again after Complete. Complete has to come
    // first, while the record is still live.
    TweenManager::Scope scope(m);
    if (complete) m.Complete(*r);
    m.Kill(*r, true);
}

// --- making tweens -----------------------------------------------------------------------------

Tween Tween::Make(Object* target, TweenValueKind kind, std::function<TweenValue()> getter,
                  std::function<void(const TweenValue&)> setter, const TweenValue& end, float duration) {
    TweenManager& m = Manager();
    uint32_t i = m.Allocate(TweenKind::Tweener);
    TweenRecord& r = m.At(i);
    r.valueKind = kind;
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    // Kept as given; the start and end the tween runs between are separate fields, of which From
    // fills both and MakeFixed the start.
    r.endParam = end;
    r.duration = std::max(0.0f, duration);
    Tween t(i, r.generation);
    if (target) t.SetTarget(target);
    return t;
}

Tween Tween::MakeFixed(TweenValueKind kind, const TweenValue& from, const TweenValue& to,
                       std::function<void(const TweenValue&)> setter, float duration) {
    Tween t = Make(nullptr, kind, nullptr, std::move(setter), to, duration);
    // The record was allocated just above, so the lookup is used without a null check. With no
    // target and no getter, the start has to be given here.
    TweenRecord& r = *t.Record();
    r.start = from;
    r.startFixed = true;
    return t;
}

// The wrapper lets callers pass an empty function, which would throw if called.
Tween Tween::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return Value<float>(from, to, duration, [fn = std::move(onUpdate)](float v) {
        if (fn) fn(v);
    });
}

// The wait is the duration of a tween with no setter, not a SetDelay, so Duration() reports it. fn
// takes the OnComplete slot, and setting OnComplete on the returned tween replaces it.
Tween Tween::DelayedCall(float delay, std::function<void()> fn, bool unscaledTime) {
    Tween t = MakeFixed(TweenValueKind::Float1, {}, {}, nullptr, delay);
    t.SetEase(Ease::Linear).SetUpdate(unscaledTime).OnComplete(std::move(fn));
    return t;
}

namespace {

// One axis of a vector property, as the X/Y/Z shortcuts tween it. The accessors are template
// arguments so the stored callables hold only the transform pointer.
template <int Axis, auto Get, auto Set>
Tween AxisTween(Transform& t, float end, float duration) {
    // The callables copy this raw pointer, which does not keep the transform alive; passing p as
    // the target as well is what lets From tell that it is gone.
    Transform* p = &t;
    return Tween::To<float>(
        p, [p] { return (p->*Get)()[Axis]; },
        [p](float v) {
            // The whole vector is read afresh on each call and one component changed, so X and Y
            // tweens on the same transform can run together. On (1, 2, 3), axis 0 with v = 9
            // writes (9, 2, 3).
            Vec3 value = (p->*Get)();
            value[Axis] = v;
            (p->*Set)(value);
        },
        end, duration);
}

// shortest changes only the value kind; the getter, setter and end value are the same for both.
// local is copied into the callables and picks the matching pair of angle accessors.
Tween EulerTween(Transform& t, const Vec3& end, float duration, bool shortest, bool local) {
    Transform* p = &t;
    return Tween::Make(
        p, shortest ? TweenValueKind::Euler : TweenValueKind::Float3,
        [p, local] { return TweenTraits<Vec3>::Pack(local ? p->localEulerAngles() : p->eulerAngles()); },
        [p, local](const TweenValue& v) {
            Vec3 e = TweenTraits<Vec3>::Unpack(v);
            if (local)
                p->SetLocalEulerAngles(e);
            else
                p->SetEulerAngles(e);
        },
        TweenTraits<Vec3>::Pack(end), duration);
}

}  // namespace

Tween Tween::Move(Transform& t, const Vec3& end, float duration) {
    Transform* p = &t;
    return To<Vec3>(p, [p] { return p->position(); }, [p](const Vec3& v) { p->SetPosition(v); }, end, duration);
}
Tween Tween::MoveX(Transform& t, float end, float duration) {
    return AxisTween<0, &Transform::position, &Transform::SetPosition>(t, end, duration);
}
Tween Tween::MoveY(Transform& t, float end, float duration) {
    return AxisTween<1, &Transform::position, &Transform::SetPosition>(t, end, duration);
}
Tween Tween::MoveZ(Transform& t, float end, float duration) {
    return AxisTween<2, &Transform::position, &Transform::SetPosition>(t, end, duration);
}

Tween Tween::LocalMove(Transform& t, const Vec3& end, float duration) {
    Transform* p = &t;
    return To<Vec3>(p, [p] { return p->localPosition(); }, [p](const Vec3& v) { p->SetLocalPosition(v); }, end,
                    duration);
}
Tween Tween::LocalMoveX(Transform& t, float end, float duration) {
    return AxisTween<0, &Transform::localPosition, &Transform::SetLocalPosition>(t, end, duration);
}
Tween Tween::LocalMoveY(Transform& t, float end, float duration) {
    return AxisTween<1, &Transform::localPosition, &Transform::SetLocalPosition>(t, end, duration);
}
Tween Tween::LocalMoveZ(Transform& t, float end, float duration) {
    return AxisTween<2, &Transform::localPosition, &Transform::SetLocalPosition>(t, end, duration);
}

Tween Tween::Rotate(Transform& t, const Vec3& endEuler, float duration, bool shortest) {
    return EulerTween(t, endEuler, duration, shortest, false);
}
Tween Tween::LocalRotate(Transform& t, const Vec3& endEuler, float duration, bool shortest) {
    return EulerTween(t, endEuler, duration, shortest, true);
}
// Tweens the rotation itself as a quaternion, with no Euler angles read or written, unlike Rotate.
Tween Tween::RotateQuaternion(Transform& t, const Quat& end, float duration) {
    Transform* p = &t;
    return To<Quat>(p, [p] { return p->rotation(); }, [p](const Quat& q) { p->SetRotation(q); }, end, duration);
}
Tween Tween::LocalRotateQuaternion(Transform& t, const Quat& end, float duration) {
    Transform* p = &t;
    return To<Quat>(p, [p] { return p->localRotation(); }, [p](const Quat& q) { p->SetLocalRotation(q); }, end,
                    duration);
}

Tween Tween::Scale(Transform& t, const Vec3& end, float duration) {
    Transform* p = &t;
    return To<Vec3>(p, [p] { return p->localScale(); }, [p](const Vec3& v) { p->SetLocalScale(v); }, end, duration);
}
Tween Tween::Scale(Transform& t, float end, float duration) { return Scale(t, Vec3(end), duration); }
Tween Tween::ScaleX(Transform& t, float end, float duration) {
    return AxisTween<0, &Transform::localScale, &Transform::SetLocalScale>(t, end, duration);
}
Tween Tween::ScaleY(Transform& t, float end, float duration) {
    return AxisTween<1, &Transform::localScale, &Transform::SetLocalScale>(t, end, duration);
}
Tween Tween::ScaleZ(Transform& t, float end, float duration) {
    return AxisTween<2, &Transform::localScale, &Transform::SetLocalScale>(t, end, duration);
}

// --- by target ---------------------------------------------------------------------------------

int Tween::Kill(const Object* target, bool complete) { return Manager().KillTarget(target, complete); }
int Tween::KillAll(bool complete) { return Manager().KillEverything(complete); }
bool Tween::IsTweening(const Object* target) { return Manager().HasTweens(target); }
int Tween::PauseAll(const Object* target) { return Manager().SetPlaying(target, false); }
int Tween::PlayAll(const Object* target) { return Manager().SetPlaying(target, true); }

}  // namespace eng
