#pragma once
// Frame timing as game code reads it. The engine writes these once per frame (and per fixed step);
// tests drive them through Engine::Frame with chosen frame times.

#include <cstdint>

namespace eng {

class Time {
public:
    // Inside FixedUpdate this answers the fixed step, as game code expects.
    static float DeltaTime() { return inFixedStep ? fixedDelta : delta; }
    static float UnscaledDeltaTime() { return unscaledDelta; }
    static float FixedDeltaTime() { return fixedDelta; }
    static float TimeScale() { return scale; }
    static void SetTimeScale(float value) { scale = value < 0 ? 0 : value; }
    // Scaled seconds since start-up (frozen while the time scale is 0).
    static double TimeSinceStart() { return scaledTime; }
    static double UnscaledTime() { return unscaledTime; }
    static double FixedTime() { return fixedTime; }
    // Real seconds since the engine started, advanced by the frame clock.
    static double RealtimeSinceStartup() { return unscaledTime; }
    static uint32_t FrameCount() { return frame; }
    static bool InFixedStep() { return inFixedStep; }

    // The fixed step of the simulation.
    static constexpr float kFixedStep = 0.02f;
    // A frame never owes more than this much scaled time to the fixed steps (a long stall would
    // otherwise spiral into ever more steps).
    static constexpr float kMaxFrameTime = 0.25f;

    static void Reset();

private:
    friend class Engine;
    static inline float delta = 0, unscaledDelta = 0, fixedDelta = kFixedStep, scale = 1;
    static inline double scaledTime = 0, unscaledTime = 0, fixedTime = 0;
    static inline uint32_t frame = 0;
    static inline bool inFixedStep = false;
};

}  // namespace eng
