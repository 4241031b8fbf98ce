#pragma once
// A pooled traffic car: drives its lane, follows and brakes behind the car ahead, may change lanes
// once, shows its lights by time of day, flashes and honks at a rider coming at it, reports the
// rider's pass, and goes back to the pool once far behind or far ahead.

#include "gameplay/traffic/LaneState.h"
#include "gameplay/traffic/TrafficKind.h"

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <vector>

namespace eng {
class AudioSource;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace eng

class CarLight;
class MotorMover;
class TrafficManager;

class AICar : public eng::Component {
public:
    // The six lights, in the order of their child objects.
    enum LightIndex { BackLeft = 0, BackRight, ShortLeft, ShortRight, SignalLeft, SignalRight, kLightCount };
    // Headlight flash patterns 0..3 (draws 4..11 flash nothing); each at most six on/off steps.
    static constexpr int kFlashPatternCount = 4;
    static constexpr int kFlashMaxSteps = 6;

    eng::Ref<eng::MeshRenderer> carMr;
    bool isActive = false;
    bool overtakeCounted = false;
    bool flashDone = false;
    TrafficKind hornType = TrafficKind::Car;
    float halfWidth = 1.5f;
    float frontLength = 5;
    float bikeHalfWidth = 0;
    float laneChangeSpeed = 0.8f;
    float laneChangeMinAhead = 20;
    float laneChangeMaxAhead = 120;
    float brakeFactor = 0;
    float brakeDecel = 50;
    float throttleRamp = 0;
    float throttleRampRate = 10;
    float throttlePower = 16;
    float cruiseSpeed = 16;
    int trafficExcelID = 0;
    int trafficIndex = 0;
    float curSpeed = 16;
    bool isOnOppositeLane = false;
    bool hasBeenHit = false;
    bool canChangeLane = false;
    int laneId = 0;
    int occupyingLaneId = -1;
    float targetX = 0;
    int backLightState = 0;
    std::array<eng::Ref<CarLight>, kLightCount> lights;
    eng::Ref<eng::GameObject> groundGlow;
    bool leftSignalOn = false;
    bool rightSignalOn = false;
    bool signalPhase = false;
    float signalTimer = 0;
    float signalPeriod = 0.3f;
    eng::Ref<MotorMover> bike;
    LaneState laneState = LaneState::GoingForward;
    bool wasInTunnel = false;
    bool isSprinting = false;
    bool honking_4 = false;

    void Spawn(int lane, bool opposite, float x, float y, float z, bool mayChangeLane);
    void Despawn(bool countDown);
    void BindBike(MotorMover* rider);
    float GetX() const;
    float GetZ() const;
    void StartLaneChange(int lane, float x);
    // Starts a headlight flash pattern (0..3; others do nothing).
    void StartFlash(int pattern);
    bool IsFlashing() const { return flashPattern >= 0; }
    // Braking strength behind a car `gap` metres ahead.
    static float BrakeFactorForGap(float gap);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void OnObsSprint();
    bool Halted() const;
    void ShowLight(int index, bool shown);
    void ShowGlow(bool shown);
    // A pooled car stays active with its collider parked far behind and its parts hidden, so a
    // spawn or recycle adds nothing to the physics world.
    void ShowParts(bool shown);
    void ShowHeadFlares(bool shown);
    void RestoreTimeOfDayLights();
    void ApplyFlashStep();
    void StepFlash(float dt);

    eng::Ref<eng::AudioSource> source;
    eng::Ref<eng::Transform> shadow;
    eng::Vec3 shadowBase{0, 0, 0};
    float shadowWidth = 1;
    // The glow's time-of-day state, drawn once (evenings show it on half the cars).
    bool glowByTime = false;
    bool glowOn = false;
    bool partsShown = true;
    std::vector<eng::Ref<eng::GameObject>> parts;
    std::vector<eng::Ref<eng::MeshRenderer>> rootRenderers;
    bool honkClipSet = false;
    int flashPattern = -1;
    int flashStep = 0;
    float flashTimer = 0;
};
