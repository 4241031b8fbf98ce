#include "gameplay/moto/MotorMover.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

const char* ToString(HeadlightState v) {
    switch (v) {
        case HeadlightState::Closed: return "Closed";
        case HeadlightState::LongInLight: return "LongInLight";
        case HeadlightState::ShortInDark: return "ShortInDark";
        case HeadlightState::LongInDark: return "LongInDark";
        case HeadlightState::ShortInTunnel: return "ShortInTunnel";
        case HeadlightState::LongInTunnel: return "LongInTunnel";
    }
    return "?";
}

float MotorMover::GetZ() const { return transform().position().z; }
float MotorMover::GetX() const { return transform().position().x; }
float MotorMover::GetSteerInput() const { return 0; }
eng::Vec3 MotorMover::GetPosition() const { return transform().position(); }
float MotorMover::GetLeanAngle() const { return 0; }

void MotorMover::Crash(const std::string&) {}
void MotorMover::HitRoadblock() {}
void MotorMover::Revive(bool) {}
void MotorMover::StartBlink() {}
void MotorMover::SetEngineSound(bool) {}
void MotorMover::OnEnterTunnel() {}
void MotorMover::CancelWheelie() {}
void MotorMover::OnWheeliePressed() {}
void MotorMover::RestartThrottleAnimation() {}
void MotorMover::UpdateSpeed() {}
void MotorMover::UpdateGearbox() {}
void MotorMover::UpdateEngine() {}
void MotorMover::RequestGear(int) {}
void MotorMover::RevLimiterOn() {
    revLimiterActive = true;
}
void MotorMover::ApplyDefinitionStats() {}
void MotorMover::Awake() {}
void MotorMover::OnEnable() {}
void MotorMover::Start() {}
void MotorMover::OnDisable() {}
void MotorMover::OnDestroy() {}
void MotorMover::Update() {}
void MotorMover::FixedUpdate() {}
void MotorMover::OnTriggerEnter(eng::Collider&) {}

eng::Routine MotorMover::WheelieStartRoutine() { co_return; }
eng::Routine MotorMover::ShiftRoutine() { co_return; }
eng::Routine MotorMover::BlinkRoutine() { co_return; }
eng::Routine MotorMover::TunnelLightRoutine(bool) { co_return; }
void MotorMover::OnHornPressed() {}
void MotorMover::OnHornReleased() {}
bool MotorMover::RunActive() const { return false; }
bool MotorMover::GasInput() const { return false; }
bool MotorMover::BrakeInput() const { return false; }
void MotorMover::UpdateBorders(float, bool&) {}
void MotorMover::UpdateLean(float) {}
void MotorMover::UpdateWheelie() {}
void MotorMover::UpdateLane() {}
void MotorMover::UpdateHeadlight() {}
void MotorMover::UpdateTunnelLighting() {}
void MotorMover::UpdateGauges() {}
void MotorMover::UpdateHandAnimation() {}
void MotorMover::ApplyHeadlight(HeadlightState) {}
void MotorMover::SetRenderersShown(bool) {}
void MotorMover::HitCar(AICar&, float) {}
void MotorMover::ApplyLook() {}
