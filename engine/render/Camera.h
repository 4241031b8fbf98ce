#pragma once
// A view of the world: perspective (or orthographic) projection, clip planes, how the frame is
// cleared, and the order among cameras (lower depth draws first). The view looks down the
// object's +z with +y up; a custom world-to-camera matrix (GL convention, looking down -z)
// replaces the one from the transform until reset.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace eng {

class ComponentRegistry;

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    float fieldOfView() const { return fov; }
    void SetFieldOfView(float degrees) { fov = std::clamp(degrees, 1.0f, 179.0f); }
    float nearClipPlane() const { return nearPlane; }
    void SetNearClipPlane(float v) { nearPlane = std::max(v, 0.001f); }
    float farClipPlane() const { return farPlane; }
    void SetFarClipPlane(float v) { farPlane = std::max(v, nearPlane + 0.01f); }
    CameraClear clearFlags() const { return clear; }
    void SetClearFlags(CameraClear c) { clear = c; }
    const Color& backgroundColor() const { return background; }
    void SetBackgroundColor(const Color& c) { background = c; }
    float depth() const { return order; }
    void SetDepth(float d) { order = d; }
    uint32_t cullingMask() const { return mask; }
    void SetCullingMask(uint32_t m) { mask = m; }
    bool orthographic() const { return ortho; }
    void SetOrthographic(bool v) { ortho = v; }
    float orthographicSize() const { return orthoSize; }
    void SetOrthographicSize(float v) { orthoSize = std::max(v, 0.001f); }
    // Normalised viewport: x, y, width, height.
    const Vec4& rect() const { return viewport; }
    void SetRect(const Vec4& r) { viewport = r; }

    float aspect() const;
    Mat4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Mat4& m);
    void ResetWorldToCameraMatrix() { customView = false; }
    bool HasCustomWorldToCamera() const { return customView; }
    Mat4 projectionMatrix() const;

    // Pixels from the bottom-left, z the distance in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    // z of the point is its distance in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    void ScreenPointToRay(const Vec2& screen, Vec3& origin, Vec3& direction) const;

    // The first enabled camera tagged "MainCamera", else the enabled camera of lowest depth.
    static Camera* main();
    // Enabled cameras by depth.
    static std::vector<Camera*> AllCameras();
    // The same into a list the caller keeps (a frame's walk without an allocation).
    static void AllCameras(std::vector<Camera*>& out);

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    friend void RegisterRender(ComponentRegistry&);

    float fov = 60.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    CameraClear clear = CameraClear::Skybox;
    Color background{0.19f, 0.3f, 0.47f, 1.0f};
    float order = 0.0f;
    uint32_t mask = 0xFFFFFFFFu;
    bool ortho = false;
    float orthoSize = 5.0f;
    Vec4 viewport{0, 0, 1, 1};
    bool customView = false;
    Mat4 view{1.0f};
};

}  // namespace eng
