/*
 * Holds the rider's control choices in static members and mirrors three of them to the preferences
 * store. Load copies stored values into memory; each setter changes memory first, then writes and
 * saves its key. Until Load or a setter runs, the getters answer the header's defaults.
 */
#include "data/ControlSettings.h"

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

namespace {

eng::Preferences& Prefs() { return eng::Preferences::Current(); }

void Write(const char* key, int value) {
    Prefs().SetInt(key, value);
    Prefs().Save();
}

// The stored value when it is one of the enumeration's, else nothing (logged).
template <class E>
void LoadEnum(const char* key, int count, E& out) {
    if (!Prefs().HasKey(key)) return;
    int v = Prefs().GetInt(key, int(out));
    // The range is checked before the cast: with count 4, a stored 3 becomes Gamepad, while 4 or
    // -1 keeps the current choice.
    if (v < 0 || v >= count) {
        eng::Log::Error("ControlSettings", "\"{}\" holds {}, not a known choice; {} kept", key, v, int(out));
        return;
    }
    out = E(v);
}

}  // namespace

void ControlSettings::Load() {
    // The counts must match the enumerations' sizes, which number their choices from 0 without
    // gaps.
    LoadEnum("steeringType", 4, steering);
    LoadEnum("throttleType", 2, throttle);
    if (Prefs().HasKey("invertControls")) invert = Prefs().GetInt("invertControls", 0) != 0;
}

void ControlSettings::SetSteeringType(SteeringType value) {
    steering = value;
    Write("steeringType", int(value));
}

void ControlSettings::SetThrottleType(ThrottleType value) {
    throttle = value;
    Write("throttleType", int(value));
}

void ControlSettings::SetInvertControls(bool value) {
    invert = value;
    Write("invertControls", value ? 1 : 0);
}

void ControlSettings::ResetToDefaults() {
    steering = SteeringType::Buttons;
    throttle = ThrottleType::Manual;
    invert = false;
    gearType = GearType::Auto;
    detachBrakes = true;
    calibrationOffset = 0;
}
