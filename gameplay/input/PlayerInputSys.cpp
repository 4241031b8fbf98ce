/*
 * Collects press and release calls into held flags, and once a frame Update turns these, the
 * handlebar, the tilt sensor or the mouse into tilt, brakePressed and gasPressed. Gas and brake
 * have separate flags for key and HUD button, so letting go of one does not cancel the other.
 * Update picks the source from mouseControl and the steering type and smooths the tilt last. The
 * horn and wheelie bypass this state and go out as events at once.
 */
#include "gameplay/input/PlayerInputSys.h"

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "data/ComConstant.h"
#include "data/ControlSettings.h"
#include "data/M_Excel.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "gameplay/run/GameStateData.h"

#include <algorithm>

namespace {
constexpr float kButtonSteerRate = 6;  // per second
constexpr double kBrakeNoteSeconds = 10;
}  // namespace

void PlayerInputSys::PressLeft() { leftHeld = true; }
void PlayerInputSys::ReleaseLeft() { leftHeld = false; }
void PlayerInputSys::PressRight() { rightHeld = true; }
void PlayerInputSys::ReleaseRight() { rightHeld = false; }

void PlayerInputSys::PressThrottleButton() {
    throttleButtonHeld = true;
    throttleUsed = true;
}
void PlayerInputSys::ReleaseThrottleButton() { throttleButtonHeld = false; }
void PlayerInputSys::PressThrottleKey() {
    throttleKeyHeld = true;
    throttleUsed = true;
}
void PlayerInputSys::ReleaseThrottleKey() { throttleKeyHeld = false; }

void PlayerInputSys::PressBrakeButton() {
    BrakeNote();
    brakeButtonHeld = true;
}
void PlayerInputSys::ReleaseBrakeButton() { brakeButtonHeld = false; }
void PlayerInputSys::PressBrakeKey() {
    BrakeNote();
    brakeKeyHeld = true;
}
void PlayerInputSys::ReleaseBrakeKey() { brakeKeyHeld = false; }

void PlayerInputSys::BrakeNote() {
    const double now = eng::Time::TimeSinceStart();
    // A press inside the running ten seconds does not extend them: a press at 3 s sets 13, one at
    // 8 s changes nothing, one at 13 s sets 23.
    if (now >= brakeNoteTime) brakeNoteTime = static_cast<float>(now + kBrakeNoteSeconds);
}

void PlayerInputSys::Throttle(bool state) {
    if (state) throttleUsed = true;
}

void PlayerInputSys::HornDown() { EventBus::Instance().Broadcast(Events::HornPressed); }
void PlayerInputSys::HornUp() { EventBus::Instance().Broadcast(Events::HornReleased); }
void PlayerInputSys::Wheelie() { EventBus::Instance().Broadcast(Events::WheeliePressed); }

// Drops the held flags so that a button whose release never arrives does not stay pressed.
// gasPressed is left for the next running Update to work out; throttleUsed and brakeNoteTime
// survive.
void PlayerInputSys::ResetInput() {
    brakePressed = false;
    tilt = 0;
    smoothedTilt = 0;
    brakeKeyHeld = brakeButtonHeld = false;
    throttleKeyHeld = throttleButtonHeld = false;
    leftHeld = rightHeld = false;
}

void PlayerInputSys::OnEnable() {
    // Later enables keep the current state; the reset happens on the first one.
    if (enabledOnce) return;
    enabledOnce = true;
    tilt = 0;
    smoothedTilt = 0;
    brakePressed = false;
    gasPressed = false;
}

void PlayerInputSys::ReadDesktop() {
    struct KeyPair {
        eng::KeyCode key;
        void (PlayerInputSys::*press)();
        void (PlayerInputSys::*release)();
    };
    static constexpr KeyPair kKeys[] = {
        {eng::KeyCode::LeftArrow, &PlayerInputSys::PressLeft, &PlayerInputSys::ReleaseLeft},
        {eng::KeyCode::RightArrow, &PlayerInputSys::PressRight, &PlayerInputSys::ReleaseRight},
        {eng::KeyCode::UpArrow, &PlayerInputSys::PressThrottleKey, &PlayerInputSys::ReleaseThrottleKey},
        {eng::KeyCode::DownArrow, &PlayerInputSys::PressBrakeKey, &PlayerInputSys::ReleaseBrakeKey},
    };
    // Works on key edges, so a key already down when reading starts counts from its next press.
    for (const KeyPair& k : kKeys) {
        if (eng::Input::GetKeyDown(k.key)) (this->*k.press)();
        if (eng::Input::GetKeyUp(k.key)) (this->*k.release)();
    }
}

float PlayerInputSys::TiltSource() const {
    // On desktop the input provider turns A/D and the left stick into this tilt.
    return eng::Input::acceleration().x;
}

void PlayerInputSys::Update() {
    if (desktopKeys) ReadDesktop();
    const float dt = eng::Time::DeltaTime();
    const bool running = GameStateData::gameState == GameState::Running;
    const SteeringType steering = ControlSettings::steeringType();

    if (mouseControl) {
        if (steering == SteeringType::Tilt) {
            // The lower bound of 1 avoids dividing by zero. At width 1000, x 750 gives tilt 0.5.
            const float width = static_cast<float>(std::max(1, eng::Screen::width()));
            tilt = std::clamp(eng::Input::mousePosition().x, 0.0f, width) / width * 2 - 1;
        }
        if (!running) {
            tilt = 0;
        } else {
            brakePressed = eng::Input::GetMouseButton(0);
            gasPressed = !eng::Input::GetMouseButton(1);
        }
    } else {
        switch (steering) {
            case SteeringType::Handlebar:
                tilt = isHandlebarPressed ? handlebarTilt : 0;
                break;
            case SteeringType::Buttons: {
                // The step builds on last frame's smoothed tilt. At 60 frames per second the step
                // is 0.1 and the default smoothing takes half of it, so a button held from centre
                // gives 0.05, then 0.10.
                const float step = kButtonSteerRate * dt;
                if (leftHeld && !rightHeld) {
                    tilt = std::max(-1.0f, tilt - step);
                } else if (rightHeld && !leftHeld) {
                    tilt = std::min(1.0f, tilt + step);
                } else {
                    // With neither or both sides held, the tilt returns to centre; the bound at 0
                    // keeps it from swinging past, so 0.04 with a step of 0.1 ends at 0.
                    tilt = tilt > 0 ? std::max(0.0f, tilt - step) : std::min(0.0f, tilt + step);
                }
                break;
            }
            case SteeringType::Tilt: {
                const ComConstant* constants = M_Excel::comConstant.get();
                const float sensitivity = constants ? constants->tiltSeneitivity : 0.5f;
                // Sensitivity 0.5 gives a gain of 5, so 0.2 away from the calibrated rest position
                // is already full lock.
                tilt = std::clamp((TiltSource() - ControlSettings::calibrationOffset) * (sensitivity * 4 + 3), -1.0f, 1.0f);
                EventBus::Instance().Broadcast(Events::AccelerationX);
                break;
            }
            case SteeringType::Gamepad:
                break;
        }
        // Outside a run the tilt target is 0, while brake and gas keep their last values.
        if (!running) {
            tilt = 0;
        } else {
            brakePressed = brakeKeyHeld || brakeButtonHeld;
            // Manual gas can be held together with the brake; otherwise gas is simply the absence
            // of braking.
            gasPressed = ControlSettings::throttleType() == ThrottleType::Manual ? (throttleKeyHeld || throttleButtonHeld)
                                                                                  : !brakePressed;
        }
    }
    smoothedTilt += (tilt - smoothedTilt) * eng::math::Clamp01(tiltSmoothing * dt);
    tilt = smoothedTilt;
}
