/*
 * Eases the shake level towards targetSpeed and offsets the object by noise around the position
 * stored in Awake, so offsets do not add up.
 */
#include "gameplay/camera/PositionShake.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "gameplay/run/SceneGameCtrol.h"

#include <algorithm>

// Level 20 gives 0.0004; the cap is reached at level 50.
float PositionShake::Amplitude(float speed) { return std::min(speed * 0.00002f, 0.001f); }

void PositionShake::Awake() {
    basePosition = transform().localPosition();
    seed = eng::Random::Global().Range(0.0f, 100.0f);
    if (seed >= 100.0f) seed = 0;
}

void PositionShake::Update() {
    if (!SceneGameCtrol::HasInstance()) return;
    // Clamp01 stops overshoot: with damping 8, a frame of 0.125 s or longer lands on targetSpeed.
    currentSpeed += (targetSpeed - currentSpeed) * eng::math::Clamp01(damping * eng::Time::DeltaTime());
    if (currentSpeed <= 0.01f) {
        transform().SetLocalPosition(basePosition);
        return;
    }
    const float a = Amplitude(currentSpeed);
    const float tf = static_cast<float>(eng::Time::TimeSinceStart()) * shakeFrequency;
    const eng::Vec3 n(eng::math::PerlinNoise(tf, seed), eng::math::PerlinNoise(seed, tf), eng::math::PerlinNoise(tf, tf));
    transform().SetLocalPosition(basePosition + a * (2.0f * n - eng::Vec3(1, 1, 1)));
}
