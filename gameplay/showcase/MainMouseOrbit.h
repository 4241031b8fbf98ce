#pragma once
// The showcase's orbit camera: a drag on the menu's drag area turns the camera about the target,
// a released drag coasts to a stop, and after a pause the camera turns by itself. Rates written
// per frame hold at 60 frames per second (value x 60 x frame time).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Transform;
}

class MainMouseOrbit : public eng::Component {
public:
    eng::Ref<eng::Transform> target;
    float distance = 10;
    float camH = 0;
    float xSpeed = 250;
    float ySpeed = 120;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    // Degrees per frame at 60 fps.
    float rotatespeed = 5;
    float yaw = 0;
    float pitch = 0;
    bool autoRotate = false;
    bool canDrag = false;
    float inertiaVelocity = 0;
    float inertiaDamping = 2;
    float inertiaThreshold = 0.05f;
    float settleDelay = 1;
    float settleTimer = 0;
    bool settling = false;
    float idleDelay = 3;
    float idleTimer = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // "OnDragUI_Event": a drag starts or ends.
    void SetDragging(bool dragging);
    // Back to turning by itself, no drag.
    void StopDrag();
    static float ClampAngle(float angle, float min, float max);

private:
    // Set by a drag: the first still frame after it starts the settle count.
    bool settleArmed = false;
};
