#include "gameplay/traffic/AICar.h"

#include "gameplay/traffic/CarLight.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void AICar::Awake() {}
void AICar::OnEnable() {}
void AICar::OnDisable() {}
void AICar::Update() {}
void AICar::FixedUpdate() {}

void AICar::Spawn(int lane, bool opposite, float x, float y, float z, bool mayChangeLane) {
    laneId = lane;
    isOnOppositeLane = opposite;
    canChangeLane = mayChangeLane;
    transform().SetLocalPosition({x, y, z});
    isActive = true;
}

void AICar::Despawn(bool countDown) {
    (void)countDown;
    isActive = false;
}

void AICar::BindBike(MotorMover* rider) { (void)rider; }

float AICar::GetX() const { return transform().localPosition().x; }
float AICar::GetZ() const { return transform().localPosition().z; }

void AICar::StartLaneChange(int lane, float x) {
    occupyingLaneId = lane;
    targetX = x;
}

void AICar::OnObsSprint() {}

eng::Routine AICar::FlashRoutine(int pattern) {
    (void)pattern;
    co_return;
}
