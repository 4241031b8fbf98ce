#pragma once
// The rider's control choices, read directly by the input, the motorbike and the HUD. Steering,
// throttle and invert persist as loose integer keys; their setters write and flush at once.

enum class SteeringType { Tilt = 0, Buttons = 1, Handlebar = 2, Gamepad = 3 };
enum class ThrottleType { Auto = 0, Manual = 1 };
enum class GearType { Auto = 0, Manual = 1 };

class ControlSettings {
public:
    // Not persisted.
    static inline GearType gearType = GearType::Auto;
    static inline bool detachBrakes = true;
    static inline float calibrationOffset = 0;

    // Reads the stored keys that exist; absent or unknown values leave the current choice (logged).
    static void Load();

    static SteeringType steeringType() { return steering; }
    static void SetSteeringType(SteeringType value);
    static ThrottleType throttleType() { return throttle; }
    static void SetThrottleType(ThrottleType value);
    static bool invertControls() { return invert; }
    static void SetInvertControls(bool value);

    // Back to the defaults without touching the store (for a new engine in tests).
    static void ResetToDefaults();

private:
    static inline SteeringType steering = SteeringType::Buttons;
    static inline ThrottleType throttle = ThrottleType::Manual;
    static inline bool invert = false;
};
