/*
 * Shakes the view by swinging an offset and a rotation along a phase and writing them into the
 * camera's view matrix. CrashWithSpeed and FallShake set the current strength, which then fades
 * toward the targets, while SpeedShake moves the targets themselves. LateUpdate does the easing,
 * and only during a run.
 */
#include "gameplay/camera/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"

#include <algorithm>
#include <cmath>

void CameraShake::Awake() { DrawSigns(); }

void CameraShake::CrashWithSpeed(float v) {
    eng::Log::Info("Camera", "CrashWithSpeed");
    rotationAmount = 0.2f;
    shakeAmount = v * 0.0005f;
    frequency = v + 20;
}

void CameraShake::SpeedShake(float v) {
    // No shake up to a speed of 10; at 110 the target is 100 * 0.000005 = 0.0005.
    targetShakeAmount = std::max(v - 10, 0.0f) * 0.000005f;
    targetRotationAmount = 0.02f;
    targetFrequency = v + 20;
}

void CameraShake::FallShake(float v) {
    eng::Log::Info("Camera", "FallShake=== {}", v);
    rotationAmount = 0.1f;
    shakeAmount = v * 0.0005f;
    frequency = v * 0.001f;
}

void CameraShake::DrawSigns() {
    const eng::Vec3 p = eng::Random::Global().InsideUnitSphere();
    // A component has to exceed 0.5 to give +1, so -1 comes up more often.
    sign = {p.x > 0.5f ? 1.0f : -1.0f, p.y > 0.5f ? 1.0f : -1.0f, p.z > 0.5f ? 1.0f : -1.0f};
}

void CameraShake::LateUpdate() {
    const SceneGameCtrol* run = SceneGameCtrol::TryGetInstance();
    if (!run || !run->isRunning) return;
    if (GameStateData::gameState == GameState::Finished) {
        targetShakeAmount = 0;
        targetRotationAmount = 0;
    }
    const float dt = eng::Time::DeltaTime();
    // Clamped so that a long frame lands on the target instead of overshooting it.
    const float t = eng::math::Clamp01(followRate * dt);
    shakeAmount += (targetShakeAmount - shakeAmount) * t;
    rotationAmount += (targetRotationAmount - rotationAmount) * t;
    frequency += (targetFrequency - frequency) * t;
    phase += dt * frequency;
    const float s = std::sin(phase), c = std::cos(phase);
    offsetVec = eng::Vec3(sign.x * s, sign.y * c, sign.z * s) * shakeAmount;
    rotationQuat = glm::normalize(eng::math::Euler(eng::Vec3(sign.x * c, sign.y * s, sign.z * c) * rotationAmount));
    if (eng::Camera* cam = GetComponent<eng::Camera>()) {
        // Applied right to left: world to camera space, z flipped, then rotation and offset. The
        // shake thus acts in view space and leaves the transform untouched.
        const eng::Mat4 shake = glm::translate(eng::Mat4(1.0f), -offsetVec) * glm::mat4_cast(rotationQuat) *
                                glm::scale(eng::Mat4(1.0f), eng::Vec3(1, 1, -1));
        cam->SetWorldToCameraMatrix(shake * transform().worldToLocalMatrix());
    }
    // Signs change only after a full turn, so one swing keeps its direction.
    if (phase > 2 * eng::math::kPi) {
        phase = 0;
        DrawSigns();
    }
}
