#include "gameplay/moto/MotorLinks.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/moto/MotorMover.h"

bool MotorLinks::HasRunController() { return false; }
bool MotorLinks::RunStepAllowed() { return false; }
void MotorLinks::SetSpeedOnCrash(float) {}
float MotorLinks::LensFlarePositionZ() { return 0; }
eng::Transform* MotorLinks::LensFlareTransform() { return nullptr; }
void MotorLinks::SetLightScales(float) {}
void MotorLinks::ResumeAfterGuide() {}

bool MotorLinks::ReadInput(InputView& out) {
    out = {};
    return false;
}
void MotorLinks::DebugPress(DebugButton, bool) {}

bool MotorLinks::InTunnel() { return false; }
bool MotorLinks::InTunnelShadow() { return false; }

void MotorLinks::StartTrafficGrowth() {}
const TrafficSegment* MotorLinks::CurrentSegment() { return nullptr; }
bool MotorLinks::ReadCar(eng::GameObject&, CarView& out) {
    out = {};
    return false;
}
void MotorLinks::DespawnCar(AICar&) {}
void MotorLinks::MarkCarHit(AICar&) {}

bool MotorLinks::WheelieGuidePending() { return false; }
void MotorLinks::CompleteWheelieGuide() {}

void MotorLinks::FindPartners(MotorMover& m) {
    m.renderers.clear();
    for (eng::MeshRenderer* r : m.gameObject().GetComponentsInChildren<eng::MeshRenderer>(true)) m.renderers.emplace_back(r);
}
void MotorLinks::CameraCrashView(MotorMover&) {}
void MotorLinks::CameraReset(MotorMover&) {}
float MotorLinks::CameraInitialFarClip(MotorMover&, float fallback) { return fallback; }
void MotorLinks::CameraSetFarClip(MotorMover&, float) {}
void MotorLinks::ShakeCrash(MotorMover&, float) {}
void MotorLinks::ShakeLanding(MotorMover&, float) {}
void MotorLinks::ShakeTarget(MotorMover&, float) {}
void MotorLinks::EngineSoundOn(MotorMover&, bool) {}
void MotorLinks::EngineSoundReset(MotorMover&) {}
void MotorLinks::EngineSoundTunnel(MotorMover&) {}
void MotorLinks::Paint(MotorMover&, const eng::Color&) {}
