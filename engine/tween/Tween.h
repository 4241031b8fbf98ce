#pragma once
// Tweens: values that move from a start to an end over time, advanced once per frame after the
// routines. A Tween is a small handle; it reads as inactive once its tween is dead, so keeping a
// stale one is harmless.
//
//   eng::Tween::LocalMove(panel, {0, 0, 0}, 0.25f).SetEase(eng::Ease::OutBack).SetUpdate(true)
//       .OnComplete([this] { Done(); });
//   eng::Tween::To<float>(image, [image] { return image->alpha(); },
//                         [image](float a) { image->SetAlpha(a); }, 0.0f, 0.5f);
//
// A tween bound to a target (an object or a component) dies silently with it (no callback
// runs, not even OnKill), and stands still while the target's object is inactive. Getters and
// setters run only while the target lives, so they may capture it by pointer. Settings (delay,
// loops, relative, ...) apply until the tween starts, on the first frame after it was made.
// Callbacks may make, kill or restart any tween, their own included.

#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

class Object;
class Transform;
class TweenManager;
struct TweenRecord;

class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop, or every loop (an endless tween answers one loop).
    float Duration(bool includeLoops = false) const;
    float Elapsed() const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    Tween& SetDelay(float seconds);
    // loops -1 runs forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: real time, running while the time scale is 0.
    Tween& SetUpdate(bool unscaledTime);
    // The end is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // The duration is a speed in units (degrees for rotations) per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // false keeps a finished tween alive for Restart until it is killed.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTarget(Object* target);
    // Runs from the given end to the current value instead; the target jumps there at once.
    Tween& From(bool relative = false);

    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    void Pause();
    void Play();
    void TogglePause();
    // Back to the start values and playing, delay included.
    void Restart();
    // Jumps to the end (an endless tween to the end of its current loop) and fires OnComplete.
    void Complete();
    void Kill(bool complete = false);

    bool operator==(const Tween& o) const { return index == o.index && generation == o.generation; }

    // --- making tweens ---------------------------------------------------------------------

    // Any value with a getter and setter. T is float, int, Vec2, Vec3, Vec4, Color or Quat (or
    // a type with a TweenTraits specialisation).
    template <class T, class Getter, class Setter>
    static Tween To(Object* target, Getter&& getter, Setter&& setter, const std::type_identity_t<T>& end, float duration) {
        return Make(target, TweenTraits<T>::kind,
                    [g = std::forward<Getter>(getter)]() { return TweenTraits<T>::Pack(g()); },
                    [s = std::forward<Setter>(setter)](const TweenValue& v) { s(TweenTraits<T>::Unpack(v)); },
                    TweenTraits<T>::Pack(end), duration);
    }
    template <class T, class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, const std::type_identity_t<T>& end, float duration) {
        return To<T>(nullptr, std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration);
    }
    // A value from..to handed to onUpdate each step; no target.
    template <class T, class Fn>
    static Tween Value(const std::type_identity_t<T>& from, const std::type_identity_t<T>& to, float duration, Fn&& onUpdate) {
        return MakeFixed(TweenTraits<T>::kind, TweenTraits<T>::Pack(from), TweenTraits<T>::Pack(to),
                         [f = std::forward<Fn>(onUpdate)](const TweenValue& v) { f(TweenTraits<T>::Unpack(v)); },
                         duration);
    }
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls fn after delay seconds.
    static Tween DelayedCall(float delay, std::function<void()> fn, bool unscaledTime = false);

    // Transform shortcuts; the transform is the target.
    static Tween Move(Transform& t, const Vec3& end, float duration);
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween MoveZ(Transform& t, float end, float duration);
    static Tween LocalMove(Transform& t, const Vec3& end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);
    static Tween LocalMoveZ(Transform& t, float end, float duration);
    // Euler degrees; shortest takes each axis the shorter way round, else exactly as given
    // (more than a full turn spins).
    static Tween Rotate(Transform& t, const Vec3& endEuler, float duration, bool shortest = true);
    static Tween LocalRotate(Transform& t, const Vec3& endEuler, float duration, bool shortest = true);
    static Tween RotateQuaternion(Transform& t, const Quat& end, float duration);
    static Tween LocalRotateQuaternion(Transform& t, const Quat& end, float duration);
    static Tween Scale(Transform& t, const Vec3& end, float duration);
    static Tween Scale(Transform& t, float end, float duration);
    static Tween ScaleX(Transform& t, float end, float duration);
    static Tween ScaleY(Transform& t, float end, float duration);
    static Tween ScaleZ(Transform& t, float end, float duration);

    // --- by target ---------------------------------------------------------------------------

    // Kills the tweens and sequences whose target is target (not those nested in a sequence);
    // answers how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static int PauseAll(const Object* target);
    static int PlayAll(const Object* target);

    // The low-level form the typed makers above (and other modules' shortcuts) build on.
    static Tween Make(Object* target, TweenValueKind kind, std::function<TweenValue()> getter,
                      std::function<void(const TweenValue&)> setter, const TweenValue& end, float duration);
    static Tween MakeFixed(TweenValueKind kind, const TweenValue& from, const TweenValue& to,
                           std::function<void(const TweenValue&)> setter, float duration);

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(uint32_t i, uint32_t g) : index(i), generation(g) {}
    TweenRecord* Record() const;
    // The record when this handle may be driven directly (alive and not nested in a sequence).
    TweenRecord* Controllable(const char* what) const;

    uint32_t index = 0;
    uint32_t generation = 0;  // 0: never set
};

}  // namespace eng
