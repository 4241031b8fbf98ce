/*
 * Computes a camera's matrices afresh on request and uses them to convert points between world,
 * viewport and pixel space. Enabling a camera puts its raw pointer in the RenderWorld list that
 * main and AllCameras read; disabling or destroying it takes it out. The conversions share
 * worldToCameraMatrix, projectionMatrix and the normalised viewport, so a change to one of these
 * shows in the next conversion.
 */
#include "engine/render/Camera.h"

#include "engine/app/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace eng {

void Camera::OnEnable() { RenderWorld::Get().cameras.Add(this); }
void Camera::OnDisable() { RenderWorld::Get().cameras.Remove(this); }
// The list holds raw pointers, so an entry must not outlive its camera.
Camera::~Camera() { RenderWorld::Get().cameras.Remove(this); }

float Camera::aspect() const {
    float w = float(Screen::width()) * viewport.z, h = float(Screen::height()) * viewport.w;
    // A zero height gives 1. At 1920x1080 with a half-width rect the result is 960 / 1080, about
    // 0.89.
    return h > 0 ? w / h : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    if (customView) return view;
    const Transform& t = transform();
    Mat4 rigid = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The object's scale is left out of the view. The z flip applies last: a point 5 in front has
    // local z = 5 and becomes -5, as GL expects.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(rigid);
}

void Camera::SetWorldToCameraMatrix(const Mat4& m) {
    view = m;
    customView = true;
}

Mat4 Camera::projectionMatrix() const {
    float a = aspect();
    // orthoSize is half the height: size 5 at aspect 2 shows 20 by 10 units.
    if (ortho) return glm::ortho(-orthoSize * a, orthoSize * a, -orthoSize, orthoSize, nearPlane, farPlane);
    return glm::perspective(fov * math::kDeg2Rad, a, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 v = worldToCameraMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * v;
    // In perspective, w is 0 on the eye's plane and negative behind it, where x and y come out
    // mirrored; the returned z tells the two sides apart.
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -v.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 vp = WorldToViewportPoint(world);
    float sw = float(Screen::width()), sh = float(Screen::height());
    return {(viewport.x + vp.x * viewport.z) * sw, (viewport.y + vp.y * viewport.w) * sh, vp.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    Vec3 nearPoint, dir;
    ScreenPointToRay(Vec2(screen), nearPoint, dir);
    // From the eye (not the near plane) to where the ray is screen.z in front along the view axis.
    Mat4 inv = glm::inverse(worldToCameraMatrix());
    Vec3 eye = Vec3(inv[3]);
    Vec3 forward = glm::normalize(Vec3(inv * Vec4(0, 0, -1, 0)));
    float along = glm::dot(dir, forward);
    // nearPoint already lies nearPlane in front, so only the remainder is added.
    if (ortho) return nearPoint + forward * (screen.z - nearPlane);
    // along is the cosine between ray and view axis: at 0.5, a depth of 10 takes 20 units along
    // the ray.
    return eye + dir * (along > 1e-6f ? screen.z / along : screen.z);
}

void Camera::ScreenPointToRay(const Vec2& screen, Vec3& origin, Vec3& direction) const {
    float sw = float(Screen::width()), sh = float(Screen::height());
    float vx = (screen.x / sw - viewport.x) / std::max(viewport.z, 1e-6f);
    float vy = (screen.y / sh - viewport.y) / std::max(viewport.w, 1e-6f);
    Mat4 invViewProj = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    Vec4 nearP = invViewProj * Vec4(vx * 2 - 1, vy * 2 - 1, -1, 1);
    Vec4 farP = invViewProj * Vec4(vx * 2 - 1, vy * 2 - 1, 1, 1);
    // Unprojected points need the divide by w before they can be subtracted.
    origin = Vec3(nearP) / nearP.w;
    direction = glm::normalize(Vec3(farP) / farP.w - origin);
}

namespace {
// Depth order, then creation order: a total order, so the sort needs no stable buffer.
bool DrawsBefore(const Camera* a, const Camera* b) {
    if (a->depth() != b->depth()) return a->depth() < b->depth();
    return a->InstanceId() < b->InstanceId();
}
}  // namespace

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> all;
    AllCameras(all);
    return all;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    const std::vector<Camera*>& items = RenderWorld::Get().cameras.Items();
    // Sorting works on a copy, so the registry's own order stays as it is.
    out.assign(items.begin(), items.end());
    std::sort(out.begin(), out.end(), DrawsBefore);
}

Camera* Camera::main() {
    // The first tagged camera in draw order, else the first camera; without building a list.
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    // With no enabled cameras both pointers stay null, and so does the result.
    for (Camera* c : RenderWorld::Get().cameras.Items()) {
        if (!first || DrawsBefore(c, first)) first = c;
        if (c->gameObject().CompareTag("MainCamera") && (!tagged || DrawsBefore(c, tagged))) tagged = c;
    }
    return tagged ? tagged : first;
}

}  // namespace eng
