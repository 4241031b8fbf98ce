#pragma once
// What the HUD calls on run pieces a later issue brings: the police chase's escape count and
// radio voice, and the boss fight's start of boss and gun. The piece binds itself here (Bind, and
// Unbind before it goes away). Unbound, each call is logged once per run piece and does nothing.
// Main thread only; the slot owns nothing.

#include <functional>

class IHudRunHooks {
public:
    virtual ~IHudRunHooks() = default;
    // Counts an escape from the police (coins, the escape task); then runs done when given.
    virtual void RegisterPoliceEscape(std::function<void()> done) = 0;
    // One line of the police radio, unless one is still playing.
    virtual void PlayPoliceVoice() = 0;
    // The boss and the rider's gun come to life (boss run start).
    virtual void ActivateBossAndGun() = 0;

    static IHudRunHooks* Get() { return bound; }
    static void Bind(IHudRunHooks* impl) { bound = impl; }
    static void Unbind(IHudRunHooks* impl) {
        if (bound == impl) bound = nullptr;
    }

private:
    static inline IHudRunHooks* bound = nullptr;
};
