/*
 * Resets or changes transform values, in the parent's space when local is true and in world space
 * otherwise; scale has only the local form.
 */
#include "core/TransformExtensions.h"

// Writes the whole position back with x replaced, so y and z of the chosen space keep their
// values.
void TransformExtensions::SetX(eng::Transform& transform, float x, bool local) {
    if (local) {
        eng::Vec3 p = transform.localPosition();
        p.x = x;
        transform.SetLocalPosition(p);
    } else {
        eng::Vec3 p = transform.position();
        p.x = x;
        transform.SetPosition(p);
    }
}

void TransformExtensions::ResetPosition(eng::Transform& transform, bool local) {
    if (local)
        transform.SetLocalPosition(eng::Vec3(0));
    else
        transform.SetPosition(eng::Vec3(0));
}

void TransformExtensions::ResetRotation(eng::Transform& transform, bool local) {
    const eng::Quat identity(1, 0, 0, 0);
    if (local)
        transform.SetLocalRotation(identity);
    else
        transform.SetRotation(identity);
}

void TransformExtensions::ResetLocalScale(eng::Transform& transform) { transform.SetLocalScale(eng::Vec3(1)); }
