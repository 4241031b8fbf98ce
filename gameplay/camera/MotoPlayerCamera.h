#pragma once
// On the motorbike: places the scene's main camera behind the rider each frame (wider with speed,
// pulled back under throttle and brake, following the lean and the wheelie); at a crash hands the
// camera to the thrown "Head" body. Acts only while a run controller exists.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng
class MotorMover;
class MotoHeadImpact;

class MotoPlayerCamera : public eng::Component {
public:
    float followRate = 3.5f;
    float currentFollowDistance = -1;
    eng::Ref<MotorMover> rider;
    float lastSide = 0;
    float sideOffset = 0;
    float sideTarget = 0;
    float zoomOffset = 0;
    eng::Ref<eng::Transform> cameraTransform;
    eng::Ref<eng::Camera> camera;
    eng::Ref<eng::Transform> parentTrans;
    eng::Ref<eng::Transform> head;
    eng::Ref<MotoHeadImpact> headImpact;
    float wheelieHeightCoeff = 0;
    float wheelieStrafeCoeff = 0;
    float heightOffset = 0;
    float gasDip = 0;
    float sideBias = 0;
    float initialCamefarClipPlane = 200;
    float brakeZoom = 0.15f;
    float cccb = 0.005f;
    float brakeZoomGain = 100;
    eng::Vec3 cameraPosition{0, 0, 0};

    void EnterCrashView();
    void Reset();
    void SetFarClip(float f);

    // Field of view in degrees for a speed in units/s.
    static float FieldOfViewFor(float unitsPerSecond);
    // Size of the crash throw for a speed in km/h.
    static float CrashForceFor(float kmh);

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Bind();
    bool bound = false;
};
