/*
 * Drives the follow camera of a run and hands it to the thrown head at a crash. Bind collects the
 * camera, the mover and the head once; LateUpdate then eases offsets toward targets taken from
 * speed, input and wheelie state, and places the camera relative to parentTrans. EnterCrashView
 * hangs the camera on the head and throws it, and Reset takes it off again.
 */
#include "gameplay/camera/MotoPlayerCamera.h"

#include "data/ComConstant.h"
#include "data/M_Excel.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "gameplay/camera/MotoHeadImpact.h"
#include "gameplay/input/PlayerInputSys.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"

#include <algorithm>

using eng::math::Clamp01;

namespace {
const eng::Vec3 kHeadRestPosition{0, 5, -1000};

// Normalised linear blend along the shorter way.
eng::Quat Nlerp(const eng::Quat& a, eng::Quat b, float t) {
    // q and -q are the same rotation; flipping one keeps the blend from going the long way round.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1 - t) + b * t);
}
}  // namespace

// 60 degrees at standstill, 63.33 at 100 units per second, and capped at 70 from just above 300.
float MotoPlayerCamera::FieldOfViewFor(float unitsPerSecond) { return std::clamp(unitsPerSecond * 0.0333f + 60.0f, 60.0f, 70.0f); }

// The floor holds up to 50 km/h and the cap from 125; between them 100 km/h gives 20000.
float MotoPlayerCamera::CrashForceFor(float kmh) { return std::clamp(kmh * 200.0f, 10000.0f, 25000.0f); }

void MotoPlayerCamera::OnEnable() { Bind(); }

// The same template shows in the menu's showcase: it takes the camera only inside a run.
void MotoPlayerCamera::Bind() {
    // LateUpdate calls this again each frame, since the component may be enabled before the run
    // exists. After the first pass inside a run nothing is looked up again, even if something was
    // not found.
    if (bound || !SceneGameCtrol::HasInstance()) return;
    bound = true;
    if (eng::Camera* main = eng::Camera::main()) {
        camera = main;
        cameraTransform = &main->transform();
        main->SetFarClipPlane(initialCamefarClipPlane);
    } else {
        eng::Log::Warning("Camera", "MotoPlayerCamera: no main camera in the scene");
    }
    if (MotorMover* mover = GetComponent<MotorMover>()) {
        rider = mover;
        wheelieHeightCoeff = mover->wheelieCamHeightCoeff;
        wheelieStrafeCoeff = mover->wheelieCamStrafeCoeff;
    }
    if (eng::GameObject* headObject = eng::GameObject::FindWithTag("Head")) {
        head = &headObject->transform();
        MotoHeadImpact* impact = headObject->GetComponent<MotoHeadImpact>();
        if (!impact) impact = headObject->AddComponent<MotoHeadImpact>();
        impact->canCollision = false;
        headImpact = impact;
    } else {
        eng::Log::Warning("Camera", "MotoPlayerCamera: no object tagged 'Head'; a crash keeps the follow view");
    }
    if (!parentTrans) eng::Log::Warning("Camera", "MotoPlayerCamera on '{}': no parentTrans anchor; the camera stays put", name());
}

void MotoPlayerCamera::SetFarClip(float f) {
    if (eng::Camera* cam = camera.Get()) cam->SetFarClipPlane(f);
}

void MotoPlayerCamera::LateUpdate() {
    Bind();
    eng::Camera* cam = camera.Get();
    eng::Transform* camT = cameraTransform.Get();
    MotorMover* mover = rider.Get();
    eng::Transform* anchor = parentTrans.Get();
    if (!bound || !cam || !camT || !mover || !anchor || !SceneGameCtrol::HasInstance()) return;
    const float dt = eng::Time::DeltaTime();

    // After a crash the camera rides on the head, so its position and rotation must not be written
    // here; only the field of view eases back to 60.
    if (GameStateData::gameState == GameState::Finished && mover->isCrashed) {
        cam->SetFieldOfView(eng::math::Lerp(cam->fieldOfView(), 60.0f, Clamp01(10 * dt)));
        return;
    }

    const PlayerInputSys* input = PlayerInputSys::TryGetInstance();
    const bool braking = input && input->brakePressed;
    const bool throttle = input && input->gasPressed;
    const ComConstant* constants = M_Excel::comConstant.get();
    // Stands in while the constants are not loaded.
    static const ComConstant kDefaults;
    const ComConstant& k = constants ? *constants : kDefaults;
    const float kmh = mover->GetSpeedKmh();
    const bool preparing = mover->wheelieState == WheelieState::Preparing;
    const bool wheeling = mover->wheelieState == WheelieState::Wheeling;

    float zoomTarget = 0, zoomRate = k.ss_smoothingfactor;
    // Preparing a wheelie outranks braking, and braking outranks throttle; with none of them the
    // zoom eases back to 0.
    if (preparing) {
        zoomTarget = brakeZoom * 0.4f;
        zoomRate = 3;
    } else if (braking) {
        zoomTarget = std::min(brakeZoomGain * kmh * 0.00001f, brakeZoom);
        zoomRate = k.sc_smoothingfactor;
    } else if (throttle) {
        // Reaches its full 0.05 at 5 km/h already.
        zoomTarget = std::min(kmh * 0.01f, 0.05f);
        zoomRate = k.js_smoothingfactor;
    }
    zoomOffset += (zoomTarget - zoomOffset) * Clamp01(zoomRate * dt);

    const float fov = FieldOfViewFor(mover->curSpeed);
    cam->SetFieldOfView(fov);

    sideTarget = std::clamp(mover->curMotorRotation * cccb, -0.18f, 0.18f);
    if (wheeling) {
        const float strafe = mover->curWheelieValue * wheelieStrafeCoeff;
        // The wheelie sets a minimum shift to its own side. With a strafe of 0.1 to the right, a
        // steering target of -0.05 becomes 0.1, while 0.18 stays.
        sideTarget = mover->isWheelingRight ? std::max(sideTarget, strafe) : std::min(sideTarget, -strafe);
    }
    sideTarget += sideBias * 0.004f;

    if (!preparing) {
        // Rises at rate 6 during the wheelie and settles more slowly, at 2, afterwards.
        heightOffset += (mover->curWheelieValue * wheelieHeightCoeff - heightOffset) * Clamp01((wheeling ? 6.0f : 2.0f) * dt);
    } else {
        heightOffset += (-0.1f - heightOffset) * Clamp01(3 * dt);
    }
    gasDip += ((throttle ? -0.01f : 0.0f) - gasDip) * Clamp01(6 * dt);

    const float follow = Clamp01(followRate * dt);
    lastSide = sideOffset;
    sideOffset += (sideTarget - sideOffset) * follow;
    camT->SetRotation(Nlerp(camT->rotation(), anchor->rotation(), follow));

    // Offsets along world axes: the road runs along +z.
    cameraPosition = anchor->position() + eng::Vec3(sideOffset, gasDip + heightOffset, zoomOffset + (fov - 60) / 120);
    // Position is set without further blending, because the offsets are already eased; only
    // rotation blends directly toward the anchor.
    camT->SetPosition(cameraPosition);
}

void MotoPlayerCamera::EnterCrashView() {
    eng::Transform* camT = cameraTransform.Get();
    eng::Transform* headT = head.Get();
    if (!camT || !headT) return;
    // The head goes to the camera first, so that the view barely jumps when the camera is parented
    // to it and its local pose zeroed.
    headT->SetPosition(camT->position() + eng::Vec3(0, 0.2f, 0));
    headT->SetRotation(camT->rotation());
    camT->SetParent(headT, false);
    camT->SetLocalPosition({0, 0, 0});
    camT->SetLocalRotation(eng::Quat(1, 0, 0, 0));
    MotoHeadImpact* impact = headImpact.Get();
    if (!impact) return;
    MotorMover* mover = rider.Get();
    const float kmh = mover ? mover->GetSpeedKmh() : 0;
    const float steer = mover ? mover->GetSteerInput() : 0;
    // Normalised, so steering turns the throw sideways without changing its strength; with no
    // steering it goes equally up and forward.
    const eng::Vec3 direction = glm::normalize(eng::Vec3(steer * 0.2f, 1, 1));
    const eng::Vec3 point =
        camT->position() + eng::Vec3(steer, -0.5f, -2) - 0.5f * eng::Random::Global().InsideUnitSphere();
    impact->Throw(CrashForceFor(kmh) * direction, point);
}

void MotoPlayerCamera::Reset() {
    eng::Transform* camT = cameraTransform.Get();
    eng::Transform* anchor = parentTrans.Get();
    if (camT) {
        // Detached before the head is moved, or the camera would be carried off to the rest
        // position with it. Without an anchor it stays where it is in the world.
        camT->SetParent(nullptr, true);
        if (anchor) {
            camT->SetPosition(anchor->position());
            camT->SetRotation(anchor->rotation());
        }
    }
    if (eng::Transform* headT = head.Get()) {
        headT->SetPosition(kHeadRestPosition);
        headT->SetRotation(eng::Quat(1, 0, 0, 0));
    }
    if (MotoHeadImpact* impact = headImpact.Get()) impact->Rest();
}
