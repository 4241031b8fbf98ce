// The speed step, the automatic gearbox and the engine revolutions and torque.

#include "data/ComConstant.h"
#include "data/ControlSettings.h"
#include "data/M_Excel.h"
#include "engine/time/Time.h"
#include "gameplay/moto/MotorLinks.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/moto/MotorRules.h"

#include <algorithm>
#include <cmath>

// An index outside the list gives 0, which leaves the gas without drive in UpdateSpeed and the
// wheel revolutions at 0 in UpdateEngine.
float MotorMover::GearRatioAt(int gear) const {
    return gear >= 0 && size_t(gear) < GearRatio.size() ? GearRatio[size_t(gear)] : 0.0f;
}

void MotorMover::UpdateSpeed() {
    const float dt = eng::Time::DeltaTime();
    const bool gas = GasInput();
    const bool brake = BrakeInput();
    const bool wheeling = wheelieState == WheelieState::Wheeling;
    throttleState = 0;
    if (brake && curSpeed > minSpeed) {
        curSpeed = std::max(minSpeed, curSpeed - braking * dt * (wheeling ? 0.1f : 1.0f));
        throttleState = -1;
    } else if (gas && !isShifting && insideBorders && !sideHitLock) {
        const float speedRatioZ = M_Excel::comConstant ? M_Excel::comConstant->speedRatioZ : 1.0f;
        // The pull fades with speed: a factor of 1 at rest, 0.65 at half of maxSpeed and 0.3 at
        // maxSpeed. engineTorque still holds the previous frame's value here, because UpdateEngine
        // runs after this step.
        const float gain = maxSpeed > 0 ? 1 - 0.7f * curSpeed / maxSpeed : 0.0f;
        curSpeed += gain * engineTorque * GearRatioAt(curGear) * maxAcceleration * dt * leanFactor * (wheeling ? 2.5f : 1.0f) * speedRatioZ;
        curSpeed = std::min(curSpeed, maxSpeed);
        throttleState = 1;
        MotorLinks::StartTrafficGrowth();
    }
    if (curSpeed > minSpeed && !isShifting) curSpeed = std::max(minSpeed, curSpeed - 3 * GameStateData::oneOverMsToKmhFactor * dt);
}

void MotorMover::UpdateGearbox() {
    if (isShifting && !shiftRoutineRunning) {
        // StepTimers counts shiftTimer and ends the shift. Until then the gas gives no speed, the
        // coasting loss is skipped and UpdateEngine leaves revolutions and torque as they were.
        shiftRoutineRunning = true;
        shiftTimer = 0;
    }
    if (isShifting) return;
    if (ControlSettings::gearType != GearType::Auto) return;
    // Gears 0 and 1 are reverse and neutral, which the automatic choice leaves alone.
    if (curGear < 2) return;
    const float w = curSpeed * 2.5f * 6 * FinalGearRatio * GearRpmRatio;
    if (w <= 10) return;
    RequestGear(motor::ChooseAutoGear(GearRatio, MaxEngineRPM, w));
}

void MotorMover::RequestGear(int g) {
    if (g <= 1 || g >= int(GearRatio.size())) return;
    // Set even when the gear stays the same, so that UpdateEngine eases wheelRpm towards its
    // target instead of jumping to it.
    shiftPending = true;
    if (g != curGear) {
        curGear = g;
        isShifting = true;
        revLimiterActive = false;
    }
}

void MotorMover::RevLimiterOn() {
    revLimiterActive = true;
    revLimiterRpm = curRpm;
}

void MotorMover::UpdateEngine() {
    if (isShifting) return;
    const float dt = eng::Time::DeltaTime();
    const bool manual = ControlSettings::gearType == GearType::Manual;
    const bool neutral = curGear == 1;
    float raw;
    if (neutral) {
        raw = lastRpm + engineTorque / neutralInertia * dt * 9.5493f;
    } else {
        const float r = GetSpeedKmh() * 6 * GearRatioAt(curGear) * FinalGearRatio * 0.5f;
        // A gap of 1000 or more, or a requested gear, starts a blend that lasts until the gap is
        // under 50. With dt 0.02 a gap of 3000 shrinks by a fifth, to 2400, in one frame.
        if (std::fabs(r - wheelRpm) >= 1000 || rpmBlending || shiftPending) {
            wheelRpm += (r - wheelRpm) * eng::math::Clamp01(10 * dt);
            rpmBlending = true;
            if (std::fabs(r - wheelRpm) < 50) rpmBlending = shiftPending = false;
        } else {
            wheelRpm = r;
        }
        raw = wheelRpm;
    }
    // The manual ceiling must stay above the throttle cut further down: with MaxEngineRPM at 8000
    // the revolutions stop at 7900 and the cut starts above 7895.
    const float top = manual ? MaxEngineRPM - 100 : MaxEngineRPM;
    // The inner max keeps the bounds in order, since std::clamp is undefined when the low bound
    // exceeds the high one.
    curRpm = std::clamp(raw, MinEngineRPM, std::max(MinEngineRPM, top));
    rpmRate = neutral ? 0.0f : std::clamp((curRpm - lastRpm) * 0.1047197f, -10.0f, 10.0f);

    frictionTorque = (-MinEngineRPM < curRpm && curRpm < MinEngineRPM + 20) ? 0.0f : frictionCoeff * (1 + curRpm * 0.1047197f);
    inertiaTorque = neutral ? 0.0f : rpmRate * 30;
    const bool gas = GasInput();
    float throttle = gas ? 1.0f : 0.0f;
    if (!manual) {
        if (curRpm > MaxEngineRPM - 5 || isShifting) throttle = 0;
    } else {
        if (curRpm > MaxEngineRPM - 105 || isShifting) {
            throttle = 0;
            if (hasRevLimiter && curGear < int(GearRatio.size()) - 1) revLimiterActive = true;
        }
        if (BrakeInput() || !gas || wheelieState == WheelieState::Preparing || wheelieState == WheelieState::Wheeling || isShifting)
            revLimiterActive = false;
    }
    // At full throttle the friction cancels out, leaving MaxEngineTorque less inertia. With no
    // throttle both terms remain, and friction slows the bike's engine.
    engineTorque = throttle * (MaxEngineTorque + frictionTorque) - frictionTorque - inertiaTorque;
    lastRpm = curRpm;
}
