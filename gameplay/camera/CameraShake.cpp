#include "gameplay/camera/CameraShake.h"

void CameraShake::CrashWithSpeed(float) {}
void CameraShake::SpeedShake(float) {}
void CameraShake::FallShake(float) {}
void CameraShake::Awake() {}
void CameraShake::LateUpdate() {}
void CameraShake::DrawSigns() {}
