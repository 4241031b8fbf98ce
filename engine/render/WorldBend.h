#pragma once
// The curved world: every vertex past a flat distance ahead of the pivot moves sideways and up by
// the square of its distance ahead, scaled by the horizontal and vertical sizes (positive
// horizontal bends to the left, positive vertical lifts). The shaders do this on the GPU;
// BentPosition does the same on the CPU for things placed on the bent world (car light flares).

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class ComponentRegistry;

class WorldBend : public Component {
public:
    // Metres of offset per size unit per square metre of distance.
    static constexpr float kScale = 0.001f;

    float horizontalSize() const { return horizontal; }
    float verticalSize() const { return vertical; }
    void SetHorizontalSize(float v) { horizontal = v; }
    void SetVerticalSize(float v) { vertical = v; }
    void SetBendSize(float h, float v) {
        horizontal = h;
        vertical = v;
    }
    const Vec3& pivot() const { return pivotPoint; }
    void SetPivot(const Vec3& p) { pivotPoint = p; }
    float flatDistance() const { return flat; }
    void SetFlatDistance(float d) { flat = std::max(d, 0.0f); }

    Vec3 BentPosition(const Vec3& world) const { return Bent(world, horizontal, vertical, pivotPoint, flat); }
    static Vec3 Bent(const Vec3& world, float horizontal, float vertical, const Vec3& pivot, float flatDistance);
    // The offset at a given distance ahead of the pivot (0 before the flat distance).
    Vec2 OffsetAt(float distanceAhead) const;

    // The enabled bend the renderer uses (the first enabled), or null.
    static WorldBend* Active();

    void OnEnable() override;
    void OnDisable() override;
    ~WorldBend() override;

private:
    friend void RegisterRender(ComponentRegistry&);

    float horizontal = 0.0f;
    float vertical = 0.0f;
    Vec3 pivotPoint{0, 0, 0};
    float flat = 0.0f;
};

}  // namespace eng
