/*
 * Maps screen points into a rectangle's local space by casting a ray along z onto its plane, and
 * maps local points back through its transform; the containment test is built on the first
 * mapping, the centre on the second.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace eng {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& local) {
    // Intersect the view ray (along -z through the screen point) with the rectangle's plane.
    const Mat4& m = rect.localToWorldMatrix();
    Vec3 origin(m[3]);
    Vec3 normal = glm::cross(Vec3(m[0]), Vec3(m[1]));
    if (!(std::abs(normal.z) > 1e-9f)) return false;  // edge-on, or scaled to nothing
    Vec3 p(screenPoint, 0);
    // Solves dot(p + (0, 0, t) - origin, normal) = 0 for t, so the check on normal.z above must
    // come first. A flat rectangle at z = 5 gives t = 5.
    float t = glm::dot(origin - p, normal) / normal.z;
    Vec3 hit = p + Vec3(0, 0, t);
    Vec4 l = glm::inverse(m) * Vec4(hit, 1);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

Vec2 RectTransformUtility::LocalPointToScreenPoint(const RectTransform& rect, Vec2 local) {
    return Vec2(rect.TransformPoint(Vec3(local, 0)));
}

Vec2 RectTransformUtility::ScreenCenter(const RectTransform& rect) { return LocalPointToScreenPoint(rect, rect.rect().center()); }

}  // namespace eng
