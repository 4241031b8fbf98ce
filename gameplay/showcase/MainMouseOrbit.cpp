/*
 * Keeps a camera on a circle round the target, placed anew in LateUpdate from one yaw angle. Drag
 * events from the bus move it between turning by itself, following the pointer and coasting after
 * release. Coasting ends in self-turning through the idle count or the settle count, whichever
 * runs out first.
 */
#include "gameplay/showcase/MainMouseOrbit.h"

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace {
// Rates written per frame are meant at this frame rate.
constexpr float kDesignFps = 60.0f;
}  // namespace

void MainMouseOrbit::Start() {
    const eng::Vec3 angles = transform().eulerAngles();
    yaw = angles.y;
    pitch = angles.x;
}

void MainMouseOrbit::OnEnable() { EventBus::Instance().AddListener(Events::OnDragUI, this, &MainMouseOrbit::SetDragging); }

void MainMouseOrbit::OnDisable() { EventBus::Instance().RemoveListeners(this); }

void MainMouseOrbit::SetDragging(bool dragging) {
    canDrag = dragging;
    if (dragging)
        autoRotate = false;
    else
        idleTimer = 0;
}

void MainMouseOrbit::StopDrag() {
    autoRotate = true;
    canDrag = false;
}

void MainMouseOrbit::LateUpdate() {
    const float dt = eng::Time::DeltaTime();
    const float frames = dt * kDesignFps;
    if (!autoRotate && !canDrag) {
        if (idleTimer > idleDelay)
            autoRotate = true;
        else
            idleTimer += dt;
    }
    if (eng::Transform* t = target.Get()) {
        if (!autoRotate && canDrag) {
            const float m = eng::Input::GetPointerAxisX(eng::Screen::height());
            yaw += m * xSpeed * 0.02f;
            // The last drag step becomes the coast speed: an axis value of 0.2 at xSpeed 250 gives
            // 0.2 x 250 x 0.02 = 1 degree per frame. A pointer held still before release leaves 0,
            // so nothing coasts.
            inertiaVelocity = m * xSpeed * 0.02f;
            settling = false;
            settleTimer = 0;
            settleArmed = true;
        } else if (!autoRotate) {
            if (std::fabs(inertiaVelocity) > inertiaThreshold) {
                yaw += inertiaVelocity * frames;
                // At 60 fps and damping 2, a speed of 1 drops to about 0.967 in one frame. The
                // clamp keeps a very long frame from flipping the sign.
                inertiaVelocity = inertiaVelocity + (0.0f - inertiaVelocity) * std::clamp(dt * inertiaDamping, 0.0f, 1.0f);
            } else if (settleArmed) {
                settleArmed = false;
                settling = true;
                settleTimer = 0;
            }
        }
        if (settling) {
            settleTimer += dt;
            if (settleTimer >= settleDelay) {
                autoRotate = true;
                settling = false;
            }
        }
        const eng::Quat rotation = eng::math::Euler({0, yaw, 0});
        transform().SetRotation(rotation);
        transform().SetPosition(t->position() + rotation * eng::Vec3(0, camH, -distance));
    }
    // Runs after the placement above, so this turn shows in the next frame.
    if (!canDrag && autoRotate) yaw += rotatespeed * frames;
}

// Takes off one full turn at most: 370 becomes 10, but 800 becomes 440 before the clamp.
float MainMouseOrbit::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}
