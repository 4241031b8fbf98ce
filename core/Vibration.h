#pragma once
// The phone's vibrator. On a phone the calls go through the Java bridge (the vibrator service);
// where no bridge is bound (desktop) every call does nothing. The bridge is a seam of three
// callbacks so this class holds no Java code of its own.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

enum class VibrationKind : int { Common = 0, Pop = 1, Peek = 2, Nope = 3 };

class Vibration {
public:
    struct Bridge {
        std::function<void(int64_t milliseconds)> vibrateMs;
        std::function<void(const std::vector<int64_t>& pattern, int repeat)> vibratePattern;
        std::function<void()> vibrateDefault;
    };

    // Binds (or, with an empty bridge, unbinds) the platform's vibrator.
    static void SetBridge(Bridge bridge);
    static bool HasBridge();

    // Once; the audio manager calls it at creation.
    static void Init();
    static bool IsInitialized() { return initialized; }
    static void VibrateMs(int64_t milliseconds);
    // repeat -1 plays the pattern once.
    static void VibratePattern(const std::vector<int64_t>& pattern, int repeat);
    static void VibrateDefault();

    // The Android API level from the system description: the two characters after "API-" as a
    // number, 0 when there is none.
    static int ApiLevel(std::string_view osDescription);

private:
    static inline Bridge bridge;
    static inline bool initialized = false;
};
