/*
 * Computes both ray ends from the current transform on each call.
 */
#include "gameplay/run/DrawGizmos_1.h"

#include "engine/scene/GameObject.h"

eng::Vec3 DrawGizmos_1::RayStart() const {
    return transform().position();
}

eng::Vec3 DrawGizmos_1::RayEnd() const {
    return transform().position() + transform().forward() * lineLength;
}
