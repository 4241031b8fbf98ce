#include "gameplay/camera/MotoPlayerCamera.h"

#include "engine/math/Math.h"

#include <algorithm>

float MotoPlayerCamera::FieldOfViewFor(float unitsPerSecond) { return std::clamp(unitsPerSecond * 0.0333f + 60.0f, 60.0f, 70.0f); }
void MotoPlayerCamera::EnterCrashView() {}
void MotoPlayerCamera::Reset() {}
void MotoPlayerCamera::SetFarClip(float) {}
void MotoPlayerCamera::OnEnable() {}
void MotoPlayerCamera::LateUpdate() {}
void MotoPlayerCamera::Bind() {}
