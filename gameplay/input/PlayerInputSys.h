#pragma once
// Turns tilt, the HUD's touch buttons and, on desktop, the arrow keys, A/D, a controller stick and
// the mouse into the three values the motorbike reads: `tilt` in [-1, 1], `brakePressed` and
// `gasPressed`. The horn and wheelie buttons become events.

#include "core/ComponentSingleton.h"

class PlayerInputSys : public ComponentSingleton<PlayerInputSys> {
public:
    float tilt = 0;
    bool brakePressed = false;
    bool gasPressed = true;
    bool brakeKeyHeld = false;
    bool brakeButtonHeld = false;
    bool throttleKeyHeld = false;
    bool throttleButtonHeld = false;
    bool leftHeld = false;
    bool rightHeld = false;
    float smoothedTilt = 0;
    float tiltSmoothing = 30;
    // Development: the mouse steers (x) and brakes (left button); the right button lifts the gas.
    bool mouseControl = false;
    bool isHandlebarPressed = false;
    float handlebarTilt = 0;
    bool throttleUsed = false;
    float brakeNoteTime = 0;
    // Desktop: the arrow keys, A/D and the controller stick feed the input (off for tests that
    // drive the operations directly).
    bool desktopKeys = true;

    void PressLeft();
    void ReleaseLeft();
    void PressRight();
    void ReleaseRight();
    void PressThrottleButton();
    void ReleaseThrottleButton();
    void PressThrottleKey();
    void ReleaseThrottleKey();
    void PressBrakeButton();
    void ReleaseBrakeButton();
    void PressBrakeKey();
    void ReleaseBrakeKey();
    void Throttle(bool state);
    void HornDown();
    void HornUp();
    void Wheelie();
    void ResetInput();

    void OnEnable() override;
    void Update() override;

private:
    void BrakeNote();
    void ReadDesktop();
    // The accelerometer x under the Tilt steering type; A/D or the stick stand in on desktop.
    float TiltSource() const;
    bool keyLeft = false, keyRight = false, keyUp = false, keyDown = false;
    bool enabledOnce = false;
};
