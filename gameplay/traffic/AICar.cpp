/*
 * Runs one pooled traffic car from Spawn to Despawn. Awake finds the lights, shadow and visible
 * parts once; Spawn resets the state a previous use left behind, places the car and shows it.
 * FixedUpdate makes the decisions: leaving the range around the rider, overtakes, honks and
 * flashes, speed, rear light state and lane changes. Update carries them out, moving the car by
 * curSpeed and targetX and applying backLightState. Both rely on BindBike for the rider, without
 * which the car neither moves nor decides. Cars in the opposite lanes keep their spawn speed and
 * skip the braking and lane change part.
 */
#include "gameplay/traffic/AICar.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "data/ComConstant.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/road/M_G_Road.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "gameplay/traffic/CarLight.h"
#include "gameplay/traffic/TrafficManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kLightNames[AICar::kLightCount] = {"backlightLeftObj",  "backlightRightObj", "shortlightLeftObj",
                                                         "shortlightRightObj", "signalLeftObj",     "signalRightObj"};

// Flash patterns: on/off durations, starting with on; a 0 ends the pattern (with the lights
// back to their time-of-day state).
constexpr float kFlashPatterns[AICar::kFlashPatternCount][AICar::kFlashMaxSteps] = {
    {0.65f, 0, 0, 0, 0, 0},
    {0.3f, 0.1f, 0.6f, 0, 0, 0},
    {0.3f, 0.1f, 0.3f, 0.1f, 0.6f, 0},
    {0.5f, 0.15f, 0.6f, 0, 0, 0},
};

float Kmh(float kmh) { return kmh * GameStateData::oneOverMsToKmhFactor; }

const ComConstant& Constants() {
    // Lives for the whole program, because the function returns a reference to it while no table
    // is loaded.
    static const ComConstant defaults;
    const ComConstant* c = M_Excel::comConstant.get();
    return c ? *c : defaults;
}

const GameTotal_SO* GameTotal() {
    const CoreSoConfig* core = M_Excel::coreSoConfig.get();
    return core ? core->gameTotal_SO.get() : nullptr;
}

const TimeOfDaySetting* DaySetting() {
    const CoreSoConfig* core = M_Excel::coreSoConfig.get();
    const Weathers_SO* weathers = core ? core->weathers_SO.get() : nullptr;
    const size_t i = size_t(GameStateData::timeOfDay);
    return weathers && i < weathers->timeOfDaySetting.size() ? &weathers->timeOfDaySetting[i] : nullptr;
}

bool LeftHandTwoWay() {
    const GameTotal_SO* total = GameTotal();
    const TrafficManager* manager = TrafficManager::TryGetInstance();
    return total && total->driveOnLeft && manager && manager->segment.hasOppositeLanes;
}

}  // namespace

void AICar::Awake() {
    isActive = false;
    laneId = 0;
    trafficIndex = 0;
    occupyingLaneId = -1;
    targetX = 0;
    signalPeriod = 0.3f;
    brakeDecel = Kmh(150);
    cruiseSpeed = curSpeed = Kmh(50);

    eng::Transform& self = transform();
    if (eng::Transform* s = self.Find("shadow")) {
        shadow = s;
        const eng::Vec3 p = s->localPosition();
        // Stored without signs, so Spawn can pick the sign of z for the direction of travel.
        shadowBase = {std::fabs(p.x), p.y, std::fabs(p.z)};
        shadowWidth = s->localScale().x;
    }
    for (int i = 0; i < kLightCount; ++i) {
        eng::Transform* holder = self.Find(kLightNames[i]);
        CarLight* light = nullptr;
        if (holder && holder->childCount() > 0) light = holder->GetChild(0)->gameObject().GetComponent<CarLight>();
        // The light is looked for on the holder's first child, then anywhere the wider search
        // reaches. A light still missing leaves a null entry, which ShowLight passes over.
        if (!light && holder) light = holder->gameObject().GetComponentInChildren<CarLight>(true);
        if (!light) Debugger::LogWarning(fmt::format("AICar {}: no CarLight under \"{}\"", gameObject().name(), kLightNames[i]));
        lights[size_t(i)] = light;
    }
    if (eng::Transform* glow = self.Find("tr_light_ground")) groundGlow = &glow->gameObject();
    // The parts that hide a pooled car; the glow has a state of its own.
    for (int i = 0; i < self.childCount(); ++i) {
        eng::GameObject& child = self.GetChild(i)->gameObject();
        if (&child != groundGlow.Get()) parts.push_back(&child);
    }
    std::vector<eng::MeshRenderer*> renderers;
    gameObject().GetComponents(renderers);
    rootRenderers.assign(renderers.begin(), renderers.end());
    switch (GameStateData::timeOfDay) {
        case TimeOfDay::Noon: glowByTime = false; break;
        case TimeOfDay::Night: glowByTime = true; break;
        // At other times of day each car draws once here, and later spawns keep the result.
        default: glowByTime = eng::Random::Global().Value() < 0.5f; break;
    }
    ShowGlow(glowByTime);
    for (int i = 0; i < kLightCount; ++i) ShowLight(i, false);
    if (const TimeOfDaySetting* day = DaySetting())
        if (eng::MeshRenderer* body = carMr.Get()) body->SetPropertyColor("_Color", day->carDayColors);
    source = GetComponent<eng::AudioSource>();
    // Kept for the car's whole life (not per spawn), so a respawn costs no listener change.
    EventBus::Instance().AddListener(Events::CheckInObsSprint, this, &AICar::OnObsSprint);
}

// The bus was given this pointer in Awake and must not keep it past the car's life.
void AICar::OnDestroy() { EventBus::Instance().RemoveListeners(this); }

void AICar::ShowLight(int index, bool shown) {
    CarLight* light = lights[size_t(index)].Get();
    if (!light) return;
    eng::GameObject& object = light->gameObject();
    // Callers repeat the same value frame after frame, so SetActive is left for real changes.
    if (object.activeSelf() != shown) object.SetActive(shown);
}

void AICar::ShowGlow(bool shown) {
    glowOn = shown;
    eng::GameObject* glow = groundGlow.Get();
    // glowOn is the wanted state and survives hiding: ShowParts(false) turns the glow off, and
    // ShowParts(true) brings it back if it was wanted.
    const bool visible = glowOn && partsShown;
    if (glow && glow->activeSelf() != visible) glow->SetActive(visible);
}

void AICar::ShowParts(bool shown) {
    partsShown = shown;
    for (const eng::Ref<eng::GameObject>& part : parts)
        if (eng::GameObject* p = part.Get(); p && p->activeSelf() != shown) p->SetActive(shown);
    for (const eng::Ref<eng::MeshRenderer>& renderer : rootRenderers)
        if (eng::MeshRenderer* r = renderer.Get(); r && r->enabled() != shown) r->SetEnabled(shown);
    ShowGlow(glowOn);
}

void AICar::ShowHeadFlares(bool shown) {
    ShowLight(ShortLeft, shown);
    ShowLight(ShortRight, shown);
}

void AICar::RestoreTimeOfDayLights() {
    ShowGlow(glowByTime);
    const bool noon = GameStateData::timeOfDay == TimeOfDay::Noon;
    // Head flares are for oncoming cars; at noon they also need wasInTunnel, so a flash that ends
    // inside a tunnel leaves them on.
    ShowHeadFlares(isOnOppositeLane && (!noon || wasInTunnel));
}

void AICar::BindBike(MotorMover* rider) {
    bike = rider;
    bikeHalfWidth = rider ? rider->halfWidth : 0;
}

float AICar::GetX() const { return transform().localPosition().x; }
float AICar::GetZ() const { return transform().localPosition().z; }

void AICar::Spawn(int lane, bool opposite, float x, float y, float z, bool mayChangeLane) {
    eng::Random& random = eng::Random::Global();
    occupyingLaneId = -1;
    targetX = 0;
    isSprinting = false;
    laneId = lane;
    isOnOppositeLane = opposite;
    canChangeLane = mayChangeLane;
    signalPeriod = random.Range(0.25f, 0.45f);
    if (canChangeLane) {
        laneChangeMinAhead = 20;
        laneChangeMaxAhead = random.Range(60.0f, 150.0f);
    }
    laneState = LaneState::GoingForward;
    throttleRamp = 0;
    brakeFactor = 0;
    overtakeCounted = false;
    flashDone = false;
    flashPattern = -1;
    hasBeenHit = false;
    leftSignalOn = rightSignalOn = false;
    signalPhase = false;
    signalTimer = 0;
    wasInTunnel = false;
    eng::Transform& self = transform();
    self.SetLocalPosition({x, y, z});

    const bool noon = GameStateData::timeOfDay == TimeOfDay::Noon;
    const MotorMover* rider = bike.Get();
    if (opposite) {
        self.SetLocalRotation(eng::math::Euler({0, 180, 0}));
        cruiseSpeed = curSpeed = Kmh(50);
        ShowHeadFlares(!noon);
        ShowLight(BackLeft, false);
        ShowLight(BackRight, false);
        backLightState = 0;
    } else {
        self.SetLocalRotation(eng::Quat(1, 0, 0, 0));
        // With a rider maxSpeed of 60 the speed is drawn between 12 and 30, at most half of what
        // the rider can reach.
        const float top = rider ? rider->maxSpeed : 0;
        cruiseSpeed = curSpeed = float(random.RangeExclusive(int(0.2f * top), int(0.5f * top)));
        ShowHeadFlares(false);
        backLightState = 1;
        ShowLight(BackLeft, !noon);
        ShowLight(BackRight, !noon);
    }
    for (const eng::Ref<CarLight>& light : lights)
        if (CarLight* l = light.Get()) l->Anchor();
    ShowLight(SignalLeft, false);
    ShowLight(SignalRight, false);
    if (eng::Transform* s = shadow.Get()) {
        // An oncoming car is turned by 180 degrees, so the sign of z flips to keep the shadow's
        // offset toward lower z on the road in both directions.
        s->SetLocalPosition({shadowBase.x, shadowBase.y, opposite ? shadowBase.z : -shadowBase.z});
        s->SetLocalScale({shadowWidth, s->localScale().y, 1});
    }
    ShowParts(true);
    isActive = true;
    // Despawn(true) takes this back, so a spawned car has to end with one counted Despawn for the
    // total to match.
    if (TrafficManager* manager = TrafficManager::TryGetInstance()) ++manager->activeTrafficVehicleCount;

    honking_4 = hornType == TrafficKind::Car && random.Value() < 0.5f;
    if (honking_4 && !honkClipSet) {
        if (eng::AudioSource* s = source.Get()) {
            s->SetClip(AudioManager::Instance().GetClip("cars honking_4"));
            s->SetLoop(true);
        }
        honkClipSet = true;
    }
}

void AICar::Despawn(bool countDown) {
    isActive = false;
    flashPattern = -1;
    if (eng::AudioSource* s = source.Get(); s && s->isPlaying()) s->Stop();
    // Parked apart, so the pooled bodies' boxes never overlap in the physics broadphase.
    transform().SetLocalPosition({float(trafficIndex) * 10.0f, 0, -5000});
    ShowParts(false);
    if (countDown)
        if (TrafficManager* manager = TrafficManager::TryGetInstance()) --manager->activeTrafficVehicleCount;
}

void AICar::StartLaneChange(int lane, float x) {
    targetX = x;
    // The car holds two lanes during the change: laneId stays on the old one until Update reaches
    // targetX, and occupyingLaneId claims the new one.
    occupyingLaneId = lane;
    canChangeLane = false;
    laneState = LaneState::ChangingLane;
    // At a speed of 20 this gives 0.06 + 0.53 = 0.59 units per second sideways.
    laneChangeSpeed = std::clamp(curSpeed * 0.003f + 0.53f, 0.5f, 1.2f);
    // Right for a higher index; the lane list runs the other way under left-hand traffic.
    const bool toHigher = lane > laneId;
    const bool right = LeftHandTwoWay() ? !toHigher : toHigher;
    leftSignalOn = !right;
    rightSignalOn = right;
}

bool AICar::Halted() const {
    const MotorMover* rider = bike.Get();
    // Update uses the rider without a null test after this call, so a missing rider must count as
    // halted.
    if (!rider || rider->isCrashed) return true;
    const SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance();
    if (!ctrl) return false;
    return ctrl->pop4Pause || (GameStateData::gameState == GameState::Finished && ctrl->isPause);
}

void AICar::Update() {
    if (!isActive) return;
    const float dt = eng::Time::DeltaTime();
    // Comes before the halt test, so a flash pattern runs to its end while the car stands still.
    StepFlash(dt);
    if (Halted()) return;
    const MotorMover* rider = bike.Get();
    eng::Transform& self = transform();
    eng::Vec3 p = self.localPosition();

    // A sprinting car adds the rider's top speed to its own, so it pulls ahead even of a rider at
    // full speed; 10 is the extra without settings.
    const float v = isSprinting ? rider->maxSpeed + curSpeed + (GameTotal() ? GameTotal()->obsAISpeed : 10) : curSpeed;
    p.z += (isOnOppositeLane ? -1.0f : 1.0f) * v * dt;

    if (laneState == LaneState::ChangingLane) {
        if (occupyingLaneId == laneId) {
            laneState = LaneState::GoingForward;
            occupyingLaneId = -1;
        } else {
            const bool toHigher = occupyingLaneId > laneId;
            // Has to match the side chosen in StartLaneChange; with the wrong sign the test below
            // would hold at once and the car would jump to targetX.
            const float dir = (LeftHandTwoWay() ? !toHigher : toHigher) ? 1.0f : -1.0f;
            p.x += dir * laneChangeSpeed * dt;
            // Tests for passing the target, not for equality, and then sets the exact lane
            // position, so steps of dt leave no offset.
            if ((dir > 0 && p.x >= targetX) || (dir < 0 && p.x <= targetX)) {
                p.x = targetX;
                p.y = 0;
                laneId = occupyingLaneId;
                laneState = LaneState::GoingForward;
                occupyingLaneId = -1;
                leftSignalOn = rightSignalOn = false;
            }
        }
    }
    self.SetLocalPosition(p);

    // 0 is off, 1 tail lights and 2 brake lights; Spawn and FixedUpdate set the value.
    switch (backLightState) {
        case 0:
            ShowLight(BackLeft, false);
            ShowLight(BackRight, false);
            break;
        default:
            for (int i : {int(BackLeft), int(BackRight)}) {
                ShowLight(i, true);
                if (CarLight* l = lights[size_t(i)].Get()) backLightState == 2 ? l->SetBrakeScale() : l->SetTailScale();
            }
            break;
    }
}

void AICar::FixedUpdate() {
    if (!isActive) return;
    const MotorMover* rider = bike.Get();
    if (!rider || GameStateData::gameState == GameState::Finished) return;
    SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance();
    if (ctrl && ctrl->pop4Pause) return;

    const ComConstant& constants = Constants();
    const float dt = eng::Time::DeltaTime();
    const eng::Vec3 bikePos = rider->GetPosition();
    const float z = GetZ();
    const float x = GetX();
    const float dz = z - bikePos.z;

    if (z < bikePos.z - constants.distanceToDestroy_b || z > bikePos.z + constants.distanceToDestroy_f) {
        Despawn(true);
        return;
    }

    const bool noon = GameStateData::timeOfDay == TimeOfDay::Noon;
    const M_G_Road* road = M_G_Road::TryGetInstance();
    const bool inTunnel = road && road->IsInTunnel(bikePos.z);
    if (inTunnel != wasInTunnel) {
        wasInTunnel = inTunnel;
        // A running flash owns the flares; wasInTunnel is already updated, so
        // RestoreTimeOfDayLights sets them to match when it ends.
        if (isOnOppositeLane && noon && flashPattern < 0) ShowHeadFlares(inTunnel);
    }

    if (!isOnOppositeLane) {
        // signalPeriod is half a blink: at 0.3 the lamp is on for 0.3 s and off for 0.3 s.
        signalTimer += dt;
        if (signalTimer >= signalPeriod) {
            signalTimer = 0;
            signalPhase = !signalPhase;
        }
        ShowLight(SignalLeft, leftSignalOn && signalPhase);
        ShowLight(SignalRight, rightSignalOn && signalPhase);
    }

    // Counts once per spawn, when the car's centre is more than 2 behind the rider, its front is
    // still past overtakeY and the sideways gap is small. With frontLength 3, a dz of -2.5 puts
    // the front at 0.5, which has to exceed overtakeY.
    if (dz < -2 && !overtakeCounted && GameStateData::motorState == MotorState::Going &&
        std::fabs(x - bikePos.x) < bikeHalfWidth + halfWidth + constants.overtakeX && constants.overtakeY < dz + frontLength) {
        overtakeCounted = true;
        bool report = true;
        if (GameStateData::gameMode == GameMode::TimeTrial) {
            PlayerDataStore& store = PlayerDataStore::Instance();
            report = store.GetSettlementPoliceNum() > 1 && store.DNoviceGuide && store.DNoviceGuide->step3;
        }
        if (report && ctrl) ctrl->OnOvertake(x < bikePos.x);
        AudioManager::Instance().PlayEffect(eng::Random::Global().Value() < 0.5f ? "overtake" : "overtake2");
    }

    const bool facingRider = isOnOppositeLane && rider->isOnOppositeLane && rider->laneId == laneId && dz > 40 && dz < 70;
    if (facingRider && !noon && !flashDone) {
        flashDone = true;
        // StartFlash ignores a number at or above kFlashPatternCount, so a meeting can pass
        // without a flash; flashDone is set either way, which allows one draw per spawn.
        StartFlash(eng::Random::Global().RangeInclusive(0, 11));
    }
    // Cars with their own honk clip loop it while facing the rider; the others ask the controller
    // on each step.
    if (eng::AudioSource* s = source.Get(); honking_4 && s) {
        if (facingRider && AudioManager::sound_on && !s->isPlaying())
            s->Play();
        else if (!facingRider && s->isPlaying())
            s->Stop();
    } else if (facingRider && ctrl) {
        ctrl->PlayHonk(hornType);
    }

    if (isOnOppositeLane) return;

    const TrafficManager* manager = TrafficManager::TryGetInstance();
    const CarAhead ahead = manager ? manager->FindCarAhead(trafficIndex, laneId, occupyingLaneId, z + frontLength) : CarAhead{};
    brakeFactor = 0;
    throttleRamp = 0;
    if (hasBeenHit) {
        // Hazard lights while it slows down after the knock.
        leftSignalOn = rightSignalOn = true;
        brakeFactor = 1;
        curSpeed = std::max(0.0f, curSpeed - Kmh(30) * dt);
    }
    // Braking stops at 3 km/h below the speed of the car ahead, which lets the gap widen slowly
    // without halting behind moving traffic.
    const float floorSpeed = ahead.speed - Kmh(3);
    if (ahead.overlap) {
        curSpeed = std::max(0.0f, floorSpeed);
    } else if (ahead.gap < 40) {
        brakeFactor = BrakeFactorForGap(ahead.gap);
        curSpeed = std::max({0.0f, floorSpeed, curSpeed - brakeFactor * brakeDecel * dt});
    } else {
        throttleRamp = std::min(1.0f, throttleRampRate * dt);
        curSpeed = std::min(cruiseSpeed, curSpeed + throttleRamp * throttlePower * dt);
    }

    // The limit of 0.01 keeps the brake lights off at the very edge, where a gap of 39.9 gives
    // about 0.003.
    if (brakeFactor >= 0.01f)
        backLightState = 2;
    else if (noon)
        backLightState = wasInTunnel ? 1 : 0;
    else
        backLightState = 1;  // evening and night: tail lights once the brake is off

    // The rider's horn renews the permission that StartLaneChange used up, with a wider range.
    // Requiring no change in progress keeps a second one from starting halfway.
    if (rider->isHorning && hornType != TrafficKind::Truck && laneState != LaneState::ChangingLane && std::fabs(dz) < 50 &&
        laneId == rider->laneId) {
        canChangeLane = true;
        laneChangeMinAhead = 0;
        laneChangeMaxAhead = 150;
    }

    if (canChangeLane && dz > laneChangeMinAhead && dz < laneChangeMaxAhead && manager) {
        const std::vector<float>& lanes = LeftHandTwoWay() ? manager->segment.oppositeLanes : manager->segment.lanes;
        const int n = int(lanes.size());
        int target = -1;
        if (n >= 2) {
            // Edge lanes have one neighbour, inner lanes toss between two. With two lanes, 0 goes
            // to 1 and 1 to 0; a laneId outside the list leaves target at -1.
            if (laneId == 0)
                target = 1;
            else if (laneId == n - 1)
                target = n - 2;
            else if (n >= 3 && laneId > 0 && laneId < n - 1)
                target = eng::Random::Global().Value() < 0.5f ? laneId - 1 : laneId + 1;
        }
        // canChangeLane stays set when the lane is taken, so the next step tries again.
        if (target >= 0 && manager->IsLaneFree(target, false, z)) StartLaneChange(target, lanes[size_t(target)]);
    }
}

// Full braking up to a gap of about 9.2, 0.65 at 20, and nothing from 40 on, which is where the
// caller's braking branch ends.
float AICar::BrakeFactorForGap(float gap) { return std::clamp(1.3f - 0.0325f * gap, 0.0f, 1.0f); }

void AICar::OnObsSprint() {
    if (!isActive || isOnOppositeLane || isSprinting) return;
    const SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance();
    if (!ctrl || !ctrl->HasObstacleDirector()) return;
    const float next = ctrl->GetNextObstacleZ();
    const float z = GetZ();
    // Needs the next obstacle ahead of the car and less than 100 away; isSprinting then holds
    // until the next Spawn.
    if (next > -1 && next > z && next - z < 100) isSprinting = true;
}

void AICar::StartFlash(int pattern) {
    if (pattern < 0 || pattern >= kFlashPatternCount) return;
    flashPattern = pattern;
    flashStep = 0;
    flashTimer = 0;
    ApplyFlashStep();
}

void AICar::ApplyFlashStep() {
    const bool on = flashStep % 2 == 0;
    // Glow and flares alternate: even steps show the flares, odd steps the glow.
    ShowGlow(!on);
    ShowHeadFlares(on);
}

void AICar::StepFlash(float dt) {
    if (flashPattern < 0) return;
    flashTimer += dt;
    const float* steps = kFlashPatterns[flashPattern];
    // Leftover time carries into the next step, so a long frame can pass several. Pattern 1 runs
    // 0.3 on, 0.1 off, 0.6 on; flashPattern is tested first because the body sets it to -1 at the
    // end.
    while (flashPattern >= 0 && flashTimer >= steps[flashStep]) {
        flashTimer -= steps[flashStep];
        ++flashStep;
        if (flashStep >= kFlashMaxSteps || steps[flashStep] <= 0) {
            flashPattern = -1;
            RestoreTimeOfDayLights();
        } else {
            ApplyFlashStep();
        }
    }
}
