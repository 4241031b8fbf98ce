/*
 * Checks how ControlSettings moves the player's control choices between its static values and the
 * preference keys. One test seeds the keys and calls Load; the other calls the setters, reads the
 * keys back and then reloads them. Each resets the static values before Load, so what is read
 * afterwards comes from the keys or the defaults and not from an earlier call.
 */
#include "DataFixture.h"

namespace {

using ControlSettingsTest = DataFixture;

TEST_F(ControlSettingsTest, LoadTakesTheStoredChoicesThatExistAndAreKnown) {
    struct Case {
        std::vector<std::pair<const char*, int>> stored;
        SteeringType steering;
        ThrottleType throttle;
        bool invert;
    };
    const Case cases[] = {
        {{}, SteeringType::Buttons, ThrottleType::Manual, false},
        {{{"steeringType", 0}, {"throttleType", 0}, {"invertControls", 5}}, SteeringType::Tilt, ThrottleType::Auto, true},
        {{{"steeringType", 3}, {"invertControls", 0}}, SteeringType::Gamepad, ThrottleType::Manual, false},
        {{{"steeringType", 9}, {"throttleType", -1}}, SteeringType::Buttons, ThrottleType::Manual, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored.size() << " keys, steering " << int(c.steering));
        // The third row stores no throttleType and expects Manual. Without both resets, the 0
        // stored by the second row, or the Auto loaded from it, could carry over.
        prefs().DeleteAll();
        ControlSettings::ResetToDefaults();
        for (const auto& [key, value] : c.stored) prefs().SetInt(key, value);
        ControlSettings::Load();
        EXPECT_EQ(ControlSettings::steeringType(), c.steering);
        EXPECT_EQ(ControlSettings::throttleType(), c.throttle);
        EXPECT_EQ(ControlSettings::invertControls(), c.invert);
    }
    EXPECT_TRUE(engine.logs().Contains("\"steeringType\" holds 9"));
}

TEST_F(ControlSettingsTest, SettersWriteTheirKeysAtOnce) {
    ControlSettings::SetSteeringType(SteeringType::Handlebar);
    ControlSettings::SetThrottleType(ThrottleType::Auto);
    ControlSettings::SetInvertControls(true);
    EXPECT_FALSE(prefs().HasUnsavedChanges());
    EXPECT_EQ(prefs().GetInt("steeringType"), 2);
    EXPECT_EQ(prefs().GetInt("throttleType"), 0);
    EXPECT_EQ(prefs().GetInt("invertControls"), 1);
    // Only the static values are reset; the keys stay, so Load has to bring Handlebar back from
    // the stored 2.
    ControlSettings::ResetToDefaults();
    ControlSettings::Load();
    EXPECT_EQ(ControlSettings::steeringType(), SteeringType::Handlebar);
    EXPECT_TRUE(ControlSettings::invertControls());
    ControlSettings::SetInvertControls(false);
    // The -1 fallback tells a stored 0 from a missing key.
    EXPECT_EQ(prefs().GetInt("invertControls", -1), 0);
}

}  // namespace
