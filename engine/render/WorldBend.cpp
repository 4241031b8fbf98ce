/*
 * Computes the bend on the CPU and picks the component that supplies it; Bent and OffsetAt share
 * one formula and must change together.
 */
#include "engine/render/WorldBend.h"

#include "engine/render/RenderWorld.h"

namespace eng {

void WorldBend::OnEnable() { RenderWorld::Get().bends.Add(this); }
void WorldBend::OnDisable() { RenderWorld::Get().bends.Remove(this); }
WorldBend::~WorldBend() { RenderWorld::Get().bends.Remove(this); }

Vec3 WorldBend::Bent(const Vec3& world, float horizontal, float vertical, const Vec3& pivot, float flatDistance) {
    float d = std::max(world.z - pivot.z - flatDistance, 0.0f);
    // With flat distance 10, a point 60 ahead has d = 50 and k = 2.5, so horizontal 2 moves x by
    // -5.
    float k = d * d * kScale;
    return {world.x - horizontal * k, world.y + vertical * k, world.z};
}

Vec2 WorldBend::OffsetAt(float distanceAhead) const {
    float d = std::max(distanceAhead - flat, 0.0f);
    float k = d * d * kScale;
    return {-horizontal * k, vertical * k};
}

WorldBend* WorldBend::Active() {
    WorldBend* best = nullptr;
    // The lowest instance id wins, whatever the list order.
    for (WorldBend* b : RenderWorld::Get().bends.Items())
        if (!best || b->InstanceId() < best->InstanceId()) best = b;
    return best;
}

}  // namespace eng
