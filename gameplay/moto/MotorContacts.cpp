// Car and roadblock contacts, crash, revive and blink, the headlight and the tunnel lighting.

#include "core/AudioManager.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/Trel_GM.h"
#include "core/Vibration.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/moto/MotorLinks.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/moto/MotorRules.h"
#include "platform/LevelEventReporter.h"

namespace {
constexpr const char* kTag = "MotorMover";
// The third lane from the left of the standard layout (mirrored when traffic keeps left).
constexpr float kReviveX = 1.48092f;
constexpr float kBlinkStep = 0.12f;
// The blink has 14 switches, at 0.12 s to 1.68 s, and ends one step later at 1.80 s.
constexpr int kBlinkSwitches = 14;

bool DriveOnLeft() {
    return M_Excel::coreSoConfig && M_Excel::coreSoConfig->gameTotal_SO && M_Excel::coreSoConfig->gameTotal_SO->driveOnLeft;
}
}  // namespace

void MotorMover::OnTriggerEnter(eng::Collider& other) {
    if (!MotorLinks::HasRunController()) return;
    // While blinking after a revive the bike ignores cars, which gives the player time to get
    // clear.
    if (GameStateData::gameState == GameState::Finished || GameStateData::motorState == MotorState::Blinking) return;
    if (other.gameObject().tag() != "TrafficCar") return;
    MotorLinks::CarView car;
    if (!MotorLinks::ReadCar(other.gameObject(), car) || !car.car) return;

    // The classification uses both vehicles' z, front length and speed and the car's direction,
    // all taken before the contact changes anything.
    motor::ContactInput in;
    in.bikeZ = transform().localPosition().z;
    in.bikeFrontLength = frontLength;
    in.bikeSpeedKmh = GetSpeedKmh();
    in.carZ = car.z;
    in.carFrontLength = car.frontLength;
    in.carSpeed = car.curSpeed;
    in.carOpposite = car.isOnOppositeLane;
    const motor::CarContact contact = motor::ClassifyCarContact(in);
    switch (contact) {
        case motor::CarContact::PassThrough: MotorLinks::DespawnCar(*car.car); break;
        case motor::CarContact::Crash: Crash("collision_crash"); break;
        case motor::CarContact::SideHit:
        case motor::CarContact::RearHit: {
            AudioManager::Instance().PlayEffect("collision_light");
            // The shake has to come before curSpeed is lowered, so that it reflects the speed of
            // the impact.
            MotorLinks::ShakeCrash(*this, GetSpeedKmh());
            sideHitLock = true;
            sideHitTimer = 0;
            // The bike takes its new speed from the car, not from its own: the car's speed less a
            // loss in km/h, converted to the unit of curSpeed. The bound keeps a slow car from
            // giving a negative speed.
            curSpeed = std::max(0.0f, car.curSpeed - motor::ContactLossKmh(contact) * GameStateData::oneOverMsToKmhFactor);
            MotorLinks::MarkCarHit(*car.car);
            const motor::HitPlacement place =
                motor::PlaceAfterHit(transform().localPosition(), halfWidth, frontLength, car.x, car.z, car.halfWidth, car.frontLength);
            sideHitSide = place.side;
            transform().SetLocalPosition(place.position);
            // The placement holds: the next frame starts from it.
            lastLocalPosition = place.position;
            CancelWheelie();
            break;
        }
    }
}

// A roadblock costs speed but does not crash the bike. It is set back along z by its front length
// plus 5, so with a front length of 1 it moves 6 units, and lastLocalPosition moves with it so the
// next frame starts from there.
void MotorMover::HitRoadblock() {
    AudioManager::Instance().PlayEffect("hitblock");
    MotorLinks::ShakeCrash(*this, GetSpeedKmh());
    // A speed of 1.5 becomes 0, not -0.5.
    curSpeed = std::max(0.0f, curSpeed - 2);
    eng::Vec3 p = transform().localPosition();
    p.z -= frontLength + 5;
    p.y = 0;
    transform().SetLocalPosition(p);
    lastLocalPosition = p;
    CancelWheelie();
}

void MotorMover::Crash(const std::string& reason) {
    (void)reason;
    if (GameStateData::gameState == GameState::Finished) return;
    auto& store = PlayerDataStore::Instance();
    // The first death is recorded only in control mode 2 and while the stored value is still 0.
    if (RemoteConfigManager::Instance().configs.rc_controlmode == 2 && store.GetPlayerFirstDeath() == 0) store.SetPlayerFirstDeath(1);

    AudioManager::Instance().Vibrate(VibrationKind::Common);
    SetEngineSound(false);
    // Revive reads this flag to decide whether to move the bike back to a lane, and StepBlink
    // reads it to keep a crashed bike hidden.
    isCrashed = true;

    EventBus::Instance().Broadcast(Events::HandleGameOver);
    GameStateData::deadCount += 1;
    MotorLinks::CameraCrashView(*this);
    LevelEventReporter::Report("collider_death");
    AudioManager::Instance().PlayEffect(eng::Random::Global().RangeExclusive(0, 2) == 0 ? "collision_1" : "collision_2");
    MotorLinks::SetSpeedOnCrash(GetSpeedKmh());
    EventBus::Instance().Broadcast(Events::ShowDead, true);
    SetRenderersShown(false);
}

// Restores sound, wheelie and visibility in each case. A crashed bike is also put back on a lane
// at its current z with the camera reset. With keepSpeed the method stops there; otherwise the
// engine starts afresh at minSpeed and the blink begins.
void MotorMover::Revive(bool keepSpeed) {
    SetEngineSound(true);
    MotorLinks::EngineSoundReset(*this);
    CancelWheelie();
    curWheelieValue = 0;
    SetRenderersShown(true);

    if (isCrashed) {
        eng::Vec3 p = transform().localPosition();
        // The sign flips for left-hand traffic, so the bike lands on the mirrored lane.
        p.x = DriveOnLeft() ? -kReviveX : kReviveX;
        p.y = 0;
        transform().SetLocalPosition(p);
        lastLocalPosition = p;
        MotorLinks::CameraReset(*this);
        isCrashed = false;
        const std::vector<int>& rcCrash = RemoteConfigManager::Instance().configs.rc_crash;
        // The second remote value is the first level that shows the crash tip; a list that is too
        // short falls back to 5.
        const int from = rcCrash.size() >= 2 ? rcCrash[1] : 5;
        // Static, so the error is logged once per program run and not at each revive.
        static bool reported = false;
        if (rcCrash.size() < 2 && !reported) {
            reported = true;
            eng::Log::Error(kTag, "remote rc_crash has {} values, needs two; the crash tip shows from level {}", rcCrash.size(), from);
        }
        // Without a Trel_GM instance the level counts as 0, which is below the fallback of 5, so
        // no tip appears.
        int level = 0;
        if (Trel_GM* gm = Trel_GM::TryGetInstance()) level = gm->currentLevelID;
        if (level >= from) EventBus::Instance().Broadcast(Events::Txt1CrashTween);
        eng::Log::Info(kTag, "revived at x {:.2f}, z {:.1f}{}", p.x, p.z, keepSpeed ? ", speed kept" : "");
    }
    // Gear, rpm and motorState stay as they are, and no blink protects the bike from contacts.
    if (keepSpeed) return;

    curGear = 2;
    inertiaTorque = frictionTorque = rpmRate = engineTorque = 0;
    isShifting = shiftRoutineRunning = false;
    curSpeed = minSpeed;
    curRpm = MinEngineRPM;
    wheelRpm = 0;
    StartBlink();
}

void MotorMover::StartBlink() {
    GameStateData::motorState = MotorState::Blinking;
    blinkTime = 0;
    // Zero arms StepBlink; -1 marks it idle.
    blinkSwitches = 0;
}

void MotorMover::StepBlink(float dt) {
    if (blinkSwitches < 0) return;
    blinkTime += dt;
    // The loop catches up after a long frame: a first step of 0.3 s performs the switches due at
    // 0.12 s and 0.24 s, and the bike ends up shown.
    while (blinkSwitches < kBlinkSwitches && blinkTime >= float(blinkSwitches + 1) * kBlinkStep) {
        ++blinkSwitches;
        // Odd switches hide; a finished run keeps the bike shown, a crashed one stays hidden.
        SetRenderersShown((blinkSwitches % 2 == 0 || GameStateData::gameState == GameState::Finished) && !isCrashed);
    }
    if (blinkTime >= float(kBlinkSwitches + 1) * kBlinkStep) {
        blinkSwitches = -1;
        // Sets visibility from the crash flag, whatever the last switch left, before Going lets
        // car contacts count again.
        SetRenderersShown(!isCrashed);
        GameStateData::motorState = MotorState::Going;
    }
}

void MotorMover::SetRenderersShown(bool shown) {
    for (const auto& r : renderers)
        if (r) r->SetEnabled(shown);
}

void MotorMover::SetEngineSound(bool on) { MotorLinks::EngineSoundOn(*this, on); }

void MotorMover::OnEnterTunnel() { MotorLinks::EngineSoundTunnel(*this); }

// --- lights -----------------------------------------------------------------------------------

void MotorMover::UpdateHeadlight() {
    if (!hasSpotlight || !spotLight) return;
    headlightState = motor::ChooseHeadlight(isHorning, GameStateData::timeOfDay, MotorLinks::InTunnel());
    // Applying only on a change avoids setting the light and writing a log line every frame.
    if (int(headlightState) != lastHeadlightState) ApplyHeadlight(headlightState);
}

float MotorMover::HeadlightIntensity(HeadlightState state) const {
    switch (state) {
        case HeadlightState::LongInLight: return intensityLongInLight;
        case HeadlightState::ShortInDark: return intensityShortInDark;
        case HeadlightState::LongInDark: return intensityLongInDark;
        case HeadlightState::ShortInTunnel: return intensityShortInTunnel;
        case HeadlightState::LongInTunnel: return intensityLongInTunnel;
        case HeadlightState::Closed: break;
    }
    // Closed gives 0, as would a value outside the enum.
    return 0;
}

// Needs a valid spotLight, which UpdateHeadlight checks first. The state is remembered even when
// the light is hidden, so a closed headlight is not applied again each frame.
void MotorMover::ApplyHeadlight(HeadlightState state) {
    const motor::HeadlightSetting s = motor::HeadlightFor(state);
    lastHeadlightState = int(state);
    spotLight->gameObject().SetActive(s.shown);
    if (s.shown && headlight) {
        headlight->SetSpotAngle(s.spotAngle);
        headlight->SetRange(s.range);
        headlight->SetIntensity(HeadlightIntensity(state));
    }
    eng::Log::Info(kTag, "headlight {} at {}", ToString(state), ToString(GameStateData::timeOfDay));
}

void MotorMover::UpdateTunnelLighting() {
    // Updated before the early return, because being in the tunnel and being in its shadow are
    // separate readings that can change at different moments.
    lastInTunnel = MotorLinks::InTunnel();
    const bool shadow = MotorLinks::InTunnelShadow();
    // The fade starts once per change of shadow; without this check it would restart each frame.
    if (shadow == lastTunnelShadow) return;
    lastTunnelShadow = shadow;
    tunnelFade.Start(shadow);
}
