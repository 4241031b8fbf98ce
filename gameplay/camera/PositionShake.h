#pragma once
// Jitters its object (a child of the motorbike carrying the camera anchor) with noise whose
// strength follows the speed and the impacts.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class PositionShake : public eng::Component {
public:
    float shakeFrequency = 200;
    float maxShakeDistance = 1;
    float speedToShakeFactor = 0.2f;
    float damping = 8;
    // Resting shake level, set by the motorbike each frame.
    float targetSpeed = 20;
    float currentSpeed = 0;

    void CrashWithSpeed(float v) { currentSpeed = v * 5; }
    void ShakeWithSpeed(float v) { currentSpeed = v * 10; }

    // The amplitude per axis for a shake level.
    static float Amplitude(float speed);

    void Awake() override;
    void Update() override;

private:
    eng::Vec3 basePosition{0, 0, 0};
    float seed = 0;
};
