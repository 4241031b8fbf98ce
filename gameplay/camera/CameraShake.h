#pragma once
// A free-standing shake that distorts a camera's view matrix (no game code starts it; a scene may
// carry it on its camera).

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Transform;
}

class CameraShake : public eng::Component {
public:
    eng::Ref<eng::Transform> skyCamera;
    eng::Ref<eng::Transform> secondCamera;
    float targetShakeAmount = 0.1f;
    float targetRotationAmount = 0.1f;
    float targetFrequency = 10;
    float followRate = 8;
    float shakeAmount = 0;
    float rotationAmount = 0;
    float frequency = 0;
    float phase = 0;

    void CrashWithSpeed(float v);
    void SpeedShake(float v);
    void FallShake(float v);

    void Awake() override;
    void LateUpdate() override;

    const eng::Vec3& offset() const { return offsetVec; }
    const eng::Quat& rotation() const { return rotationQuat; }

private:
    void DrawSigns();
    eng::Vec3 sign{1, 1, 1};
    eng::Vec3 offsetVec{0, 0, 0};
    eng::Quat rotationQuat{1, 0, 0, 0};
};
