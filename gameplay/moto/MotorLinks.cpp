/*
 * Looks up the run controller, input, road and traffic anew on every call, so these partners may
 * appear or vanish between frames. The camera, shake and sound work differently: FindPartners
 * stores them in the MotorMover, and the camera, shake and engine sound calls then test those
 * stored members, so it has to run before them. Input and car data go out as small copied views,
 * which callers can read without knowing the partner's type.
 */
#include "gameplay/moto/MotorLinks.h"

#include "core/Trel_GM.h"
#include "data/ComConstant.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "gameplay/camera/MotoPlayerCamera.h"
#include "gameplay/camera/PositionShake.h"
#include "gameplay/input/PlayerInputSys.h"
#include "gameplay/look/MotoColor.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/road/M_G_Road.h"
#include "gameplay/run/RunSeams.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "gameplay/sound/VehicleAudio.h"
#include "gameplay/traffic/AICar.h"
#include "gameplay/traffic/TrafficManager.h"

// --- run controller ---------------------------------------------------------------------------

bool MotorLinks::HasRunController() { return SceneGameCtrol::HasInstance(); }

// MotorMover::FrameAllowed builds on this for both Update and FixedUpdate. With no controller the
// answer is false, so a bike shown outside a run does not drive itself.
bool MotorLinks::RunStepAllowed() {
    SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance();
    // A paused run stands at time scale 0; its resumed flag is the controller's own.
    return ctrl && ctrl->isRunning && !ctrl->pop4Pause && eng::Time::TimeScale() > 0;
}

void MotorLinks::SetSpeedOnCrash(float kmh) {
    if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance()) ctrl->speedOnCrash = kmh;
}

float MotorLinks::LensFlarePositionZ() {
    SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance();
    return ctrl ? ctrl->lensFlarePositionZ : 0.0f;
}

// The flare object stays with the controller; the caller gets a plain pointer and owns nothing.
// Null covers both a missing controller and a controller without a flare.
eng::Transform* MotorLinks::LensFlareTransform() {
    SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance();
    return ctrl && ctrl->lensFlare ? &ctrl->lensFlare->transform() : nullptr;
}

void MotorLinks::SetLightScales(float f) {
    if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance()) {
        // Ambient light and sun take the same factor, so the tunnel fade dims and restores them
        // together.
        ctrl->SetAmbientScale(f);
        ctrl->SetSunColorScale(f);
    }
}

void MotorLinks::ResumeAfterGuide() {
    if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance()) ctrl->SetPaused(true, false);
}

// --- input ------------------------------------------------------------------------------------

bool MotorLinks::ReadInput(InputView& out) {
    PlayerInputSys* in = PlayerInputSys::TryGetInstance();
    if (!in) {
        // The view is cleared as well as reported missing, because the steer, gas and brake
        // queries of MotorMover ignore the return value and read the fields directly.
        out = {};
        return false;
    }
    out.tilt = in->tilt;
    out.gas = in->gasPressed;
    out.brake = in->brakePressed;
    return true;
}

// --- road and traffic -------------------------------------------------------------------------

bool MotorLinks::InTunnel() {
    M_G_Road* road = M_G_Road::TryGetInstance();
    return road && road->isMotorInTunnel;
}

bool MotorLinks::InTunnelShadow() {
    M_G_Road* road = M_G_Road::TryGetInstance();
    return road && road->isMotorInTunnelShadow;
}

void MotorLinks::StartTrafficGrowth() {
    if (TrafficManager* traffic = TrafficManager::TryGetInstance()) traffic->StartTrafficGrowth();
}

// Hands out the manager's own segment rather than a copy. Without traffic it is null, and
// UpdateLane then keeps the last known lane.
const TrafficSegment* MotorLinks::CurrentSegment() {
    TrafficManager* traffic = TrafficManager::TryGetInstance();
    return traffic ? &traffic->GetSegment() : nullptr;
}

bool MotorLinks::ReadCar(eng::GameObject& object, CarView& out) {
    // Cleared first, so an object that belongs to no car leaves a null car and the default sizes
    // instead of data from an earlier call.
    out = {};
    AICar* car = object.GetComponent<AICar>();
    // The object passed in may be a part of the car with the AICar on a parent, so the search goes
    // upwards when the object itself has none.
    if (!car) car = object.transform().GetComponentInParent<AICar>();
    if (!car) return false;
    // Position and speed are a snapshot of this moment, while out.car still points at the live
    // car.
    const eng::Vec3 p = car->transform().localPosition();
    out.car = car;
    out.x = p.x;
    out.z = p.z;
    out.halfWidth = car->halfWidth;
    out.frontLength = car->frontLength;
    out.curSpeed = car->curSpeed;
    out.isOnOppositeLane = car->isOnOppositeLane;
    return true;
}

void MotorLinks::DespawnCar(AICar& car) { car.Despawn(true); }
void MotorLinks::MarkCarHit(AICar& car) { car.hasBeenHit = true; }

// --- guide ------------------------------------------------------------------------------------

bool MotorLinks::WheelieGuidePending() {
    if (RunSeams::CurrentGuideStep() != GuideStepId::Step6) return false;
    auto& store = PlayerDataStore::Instance();
    // The saved flag keeps a finished step from being offered again, even if the guide still
    // stands on it.
    if (store.DNoviceGuide && store.DNoviceGuide->step6) return false;
    const int skill2 = M_Excel::comConstant ? M_Excel::comConstant->skill2 : ComConstant().skill2;
    Trel_GM* gm = Trel_GM::TryGetInstance();
    // The level ID is compared one higher: with skill2 at 3, ID 2 is the first to qualify. Without
    // a Trel_GM the guide is not pending.
    return gm && gm->currentLevelID + 1 >= skill2;
}

void MotorLinks::CompleteWheelieGuide() { RunSeams::CompleteGuideStep(GuideStepId::Step6); }

// --- parts on the bike ------------------------------------------------------------------------

void MotorLinks::FindPartners(MotorMover& m) {
    eng::GameObject& go = m.gameObject();
    m.followCamera = go.GetComponent<MotoPlayerCamera>();
    m.positionShake = go.GetComponentInChildren<PositionShake>(true);
    m.vehicleAudio = go.GetComponent<VehicleAudio>();
    // Emptied before refilling, so a repeated search does not list the same renderers twice.
    m.renderers.clear();
    for (eng::MeshRenderer* r : go.GetComponentsInChildren<eng::MeshRenderer>(true)) m.renderers.emplace_back(r);
}

void MotorLinks::CameraCrashView(MotorMover& m) {
    if (m.followCamera) m.followCamera->EnterCrashView();
}
void MotorLinks::CameraReset(MotorMover& m) {
    if (m.followCamera) m.followCamera->Reset();
}
float MotorLinks::CameraInitialFarClip(MotorMover& m, float fallback) {
    // MotorMover passes its current initialFarClip as the fallback, so without a camera that value
    // simply stays.
    return m.followCamera ? m.followCamera->initialCamefarClipPlane : fallback;
}
void MotorLinks::CameraSetFarClip(MotorMover& m, float f) {
    if (m.followCamera) m.followCamera->SetFarClip(f);
}

void MotorLinks::ShakeCrash(MotorMover& m, float kmh) {
    if (m.positionShake) m.positionShake->CrashWithSpeed(kmh);
}
void MotorLinks::ShakeLanding(MotorMover& m, float angle) {
    if (m.positionShake) m.positionShake->ShakeWithSpeed(angle);
}
// Written straight into the shake on every completed driving frame, unlike the crash and landing
// calls, which report single events.
void MotorLinks::ShakeTarget(MotorMover& m, float speed) {
    if (m.positionShake) m.positionShake->targetSpeed = speed;
}

void MotorLinks::EngineSoundOn(MotorMover& m, bool on) {
    if (m.vehicleAudio) m.vehicleAudio->SetEngineOn(on);
}
void MotorLinks::EngineSoundReset(MotorMover& m) {
    if (m.vehicleAudio) m.vehicleAudio->ResetVolume();
}
void MotorLinks::EngineSoundTunnel(MotorMover& m) {
    if (m.vehicleAudio) m.vehicleAudio->OnEnterTunnel();
}

void MotorLinks::Paint(MotorMover& m, const eng::Color& color) {
    // Looked up at the moment of painting instead of being stored by FindPartners; a bike without
    // a MotoColor keeps its colours.
    if (MotoColor* paint = m.gameObject().GetComponent<MotoColor>()) paint->SetColor(color);
}
