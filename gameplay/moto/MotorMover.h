#pragma once
// The player's motorbike: speed from throttle, brake and coasting, lean and drift from the steer
// input, the road borders, the wheelie and its charge, the lane under the bike, car and roadblock
// contacts, crash and revive with a blink, the headlight and the tunnel darkening, and the engine
// with its automatic gearbox. Its public fields are read by the run controller, traffic, cameras,
// engine sound and the HUD.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "gameplay/moto/MotorRules.h"

#include <string>
#include <vector>

namespace eng {
class Animator;
class Collider;
class Light;
class MeshRenderer;
class Text;
class Transform;
}  // namespace eng

class MotoPlayerCamera;
class PositionShake;
class VehicleAudio;

class MotorMover : public eng::Component {
public:
    // --- settings (template) ---
    bool stopMove = false;
    bool hasSpotlight = true;
    eng::Ref<eng::Transform> spotLight;
    eng::Ref<eng::Transform> wheeliePos;
    float halfWidth = 0.246f;
    float frontLength = 1;
    bool rotateHandleAroundY = false;
    eng::Ref<eng::Transform> handleWheelTrans;
    std::vector<eng::Ref<eng::MeshRenderer>> handRenderer;
    eng::Ref<eng::Animator> rightHandAnimator;

    bool hasAnalogSpeedIndicator = false;
    eng::Ref<eng::Transform> analogSpeedIndicator;
    float maxAnalogSpeedIndicatorValue = 300;
    float analogSpeedIndicatorAngleAtZero = 0;
    float analogSpeedIndicatorAngleAtMax = 270;
    bool isAnalogSpeedIndicatorMph = false;
    bool hasAnalogRpmIndicator = false;
    eng::Ref<eng::Transform> analogRpmIndicator;
    float maxAnalogRpmIndicatorValue = 12000;
    float analogRpmIndicatorAngleAtZero = 0;
    float analogRpmIndicatorAngleAtMax = 270;
    bool hasDigitalSpeedIndicator = false;
    eng::Ref<eng::Text> digitalSpeedIndicatorText;
    bool hasDigitalRpmIndicator = false;
    eng::Ref<eng::Text> digitalRpmIndicatorText;
    bool hasDigitalGearIndicator = false;
    eng::Ref<eng::Text> digitalGearIndicatorText;

    float wheelieCamHeightCoeff = 0;
    float wheelieCamStrafeCoeff = 0;
    eng::Color digitalIndicatorColorDay{0, 0, 0, 1};
    eng::Color digitalIndicatorColorNight{0, 0, 0, 1};
    float runTimerMax = 10;
    float leanSmoothing = 10;
    float wheelieTargetAngle = 30;
    float tunnelFarClip = 500;

    // Engine and gearbox settings.
    std::vector<float> GearRatio = {-3, 0, 5.5f};
    float MaxEngineRPM = 11800;
    float MinEngineRPM = 1000;
    float MaxEngineTorque = 200;
    float FinalGearRatio = 5.5f;
    float GearRpmRatio = 0.5f;
    bool hasRevLimiter = true;
    float revLimiterVolumeCoeff = 0.7f;
    float revLimiterPitchCoeff = 0.95f;
    float revLimiterRpmCoeff = 0.8f;
    float neutralInertia = 0.5f;
    float frictionCoeff = 0.2f;

    // --- run time: motion ---
    float curSpeed = 8;
    float minSpeed = 8;
    float maxSpeed = 40;
    float maxAcceleration = 40;
    float handling = 100;
    float braking = 40;
    float curStrafe = 0;
    float curMotorRotation = 0;
    float leanFactor = 1;
    int laneId = 0;
    bool isOnOppositeLane = false;
    bool isAIControl = false;
    float aiTilt = 0;
    bool aiGas = false;
    bool aiBrake = false;
    bool insideBorders = true;
    float borderMargin = 0.123f;
    bool isScrapingLeft = false;
    bool isScrapingRight = false;
    bool sideHitLock = false;
    float sideHitTimer = 0;
    HitSide sideHitSide = HitSide::Back;
    WheelieState wheelieState = WheelieState::Charging;
    float curWheelieCharge = 0;
    float curWheelieValue = 0;
    float lastWheelieAngle = 0;
    float wheelieTime = 0;
    float wheelieFallTime = 0;
    bool wheelieLatched = false;
    bool isWheelingRight = false;
    bool isHorning = false;
    bool isCrashed = false;
    float handleRotateAmount = 0;
    float brakeShakeOffset = 0;
    eng::Vec3 lastLocalPosition{0, 0, 0};
    bool checkMath = false;
    float runTimer = 0;
    float measureStartZ = 0;

    // --- run time: engine and gearbox ---
    int curGear = 2;
    float curRpm = 1000;
    float engineTorque = 0;
    float frictionTorque = 0;
    float inertiaTorque = 0;
    float rpmRate = 0;
    float lastRpm = 0;
    float wheelRpm = 0;
    bool isShifting = false;
    bool shiftRoutineRunning = false;
    bool shiftPending = false;
    bool rpmBlending = false;
    bool revLimiterActive = false;
    float revLimiterRpm = 0;

    // --- run time: lights ---
    HeadlightState headlightState = HeadlightState::Closed;
    int lastHeadlightState = -1;
    eng::Ref<eng::Light> headlight;
    float intensityLongInLight = 4.8f;
    float intensityShortInDark = 4.6f;
    float intensityLongInDark = 4.5f;
    float intensityShortInTunnel = 1.5f;
    float intensityLongInTunnel = 4.8f;
    bool lastInTunnel = false;
    bool lastTunnelShadow = false;
    eng::Ref<eng::Transform> lensFlareTransform;

    // --- queries ---
    float GetZ() const;
    float GetX() const;
    float GetSpeedKmh() const { return curSpeed * 2.5f; }
    float GetSteerInput() const;
    bool IsFast() const { return curSpeed > 37; }
    eng::Vec3 GetPosition() const;
    float GetMaxSpeed() const { return maxSpeed; }
    float GetMaxSpeedKmh() const { return maxSpeed * 2.5f; }
    float GetCurSpeed() const { return curSpeed; }
    float GetCurRpm() const { return curRpm; }
    float GetHalfWidth() const { return halfWidth; }
    float GetFrontLength() const { return frontLength; }
    float GetLeanAngle() const;
    // -1 braking, 0 idle, 1 accelerating (the last speed step).
    int GetThrottleState() const { return throttleState; }

    // --- operations ---
    void Crash(const std::string& reason);
    void HitRoadblock();
    void Revive(bool keepSpeed);
    void StartBlink();
    void SetEngineSound(bool on);
    void OnEnterTunnel();
    void CancelWheelie();
    void OnWheeliePressed();
    void RestartThrottleAnimation();

    void UpdateSpeed();
    void UpdateGearbox();
    void UpdateEngine();
    void RequestGear(int g);
    void GearUp() { RequestGear(curGear + 1); }
    void GearDown() { RequestGear(curGear - 1); }
    void RevLimiterOn();
    void RevLimiterOff() { revLimiterActive = false; }
    static float RadiansToRpm(float w) { return w * 9.5493f; }
    static float RpmToRadians(float rpm) { return rpm * 0.1047197f; }
    float WheelRpmBase() const { return GetSpeedKmh() * 6; }
    int GetGearNumber() const { return curGear - 1; }

    // The handling stats from the current bike's definition and its upgrade level (run at the
    // first enable; public so the tables can be checked on their own).
    void ApplyDefinitionStats();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    friend struct MotorLinks;

    // The timed steps (wheelie start, gear shift, blink, tunnel fade) run as timers stepped at the
    // top of each frame, like routines but without allocating and without losing the remainder
    // of each wait to frame rounding.
    void StepTimers(float dt);
    void StepBlink(float dt);
    void OnHornPressed() { isHorning = true; }
    void OnHornReleased() { isHorning = false; }
    bool FrameAllowed() const;
    bool GasInput() const;
    bool BrakeInput() const;
    float GearRatioAt(int gear) const;
    bool UpdateBorders(float steer);
    void UpdateLean(float steer);
    void UpdateWheelie();
    void UpdateLane();
    void UpdateHeadlight();
    void UpdateTunnelLighting();
    void UpdateGauges();
    void UpdateHandAnimation();
    void UpdateSpeedMeasure();
    void ApplyHeadlight(HeadlightState state);
    float HeadlightIntensity(HeadlightState state) const;
    void SetRenderersShown(bool shown);
    void FirstEnable();

    eng::Ref<MotoPlayerCamera> followCamera;
    eng::Ref<PositionShake> positionShake;
    eng::Ref<VehicleAudio> vehicleAudio;
    std::vector<eng::Ref<eng::MeshRenderer>> renderers;
    std::string gloveTextureAddress;
    std::string gaugeText;
    float wheeliePrepTime = 0;
    float shiftTimer = 0;
    motor::TunnelFade tunnelFade;
    float initialFarClip = 200;
    int throttleState = 0;
    bool lastGasAnim = false;
    bool lastBrakeAnim = false;
    bool firstEnableDone = false;
    int lastGaugeSpeed = -1;
    // The blink in progress: seconds since it began, and switches made (-1 when none runs).
    float blinkTime = 0;
    int blinkSwitches = -1;
};
