#pragma once
// Builds flat-shaded low-poly meshes with vertex colours: boxes with rounded edges, cylinders and
// cones, spheres, planes, strips along a path and extruded arcs. Parts take the current colour
// and transform. Built meshes share corners between faces (the shaders shade each face flat from
// its own surface); quads, planes and strips carry uvs, solids do not.
//
//   MeshBuilder b;
//   b.SetColor({0.9f, 0.2f, 0.2f}).RoundedBox({0, 0.7f, 0}, {1.8f, 1.0f, 4.2f}, 0.25f);
//   b.BeginSubMesh().SetColor({1, 0.9f, 0.6f}).Box({0, 0.8f, 2.1f}, {1.4f, 0.15f, 0.05f});
//   std::shared_ptr<Mesh> car = b.Build("Car");

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class Axis { X, Y, Z };

class MeshBuilder {
public:
    MeshBuilder& SetColor(const Color& c);
    // Applies to the parts added after it (identity by default).
    MeshBuilder& SetTransform(const Mat4& m);
    MeshBuilder& ResetTransform() { return SetTransform(Mat4(1.0f)); }
    // Starts the next submesh (the next material slot of a renderer).
    MeshBuilder& BeginSubMesh();

    // A triangle and a quad, corners counter-clockwise seen from the front.
    MeshBuilder& Triangle(const Vec3& a, const Vec3& b, const Vec3& c);
    MeshBuilder& Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    MeshBuilder& Box(const Vec3& center, const Vec3& size);
    // A box whose edges are rounded with the radius: one flat bevel for 1 segment, else in at
    // least `segments` flat steps per quarter turn.
    MeshBuilder& RoundedBox(const Vec3& center, const Vec3& size, float radius, int segments = 2);
    // Along the axis, with caps; radiusTop < 0 means the same as the bottom, 0 makes a cone.
    MeshBuilder& Cylinder(const Vec3& center, float radius, float height, int sides = 12, Axis axis = Axis::Y,
                          float radiusTop = -1.0f);
    MeshBuilder& Sphere(const Vec3& center, float radius, int rings = 6, int sectors = 10);
    // Facing up, on the XZ plane, in cells.
    MeshBuilder& Plane(const Vec3& center, const Vec2& size, int cellsX = 1, int cellsZ = 1);
    // A flat ribbon along a path, facing `up`, with lengthwise cells between path points.
    MeshBuilder& Strip(const std::vector<Vec3>& path, float width, int cellsAcross = 1, const Vec3& up = {0, 1, 0});
    // An arch in the XY plane extruded along z by depth: inner and outer walls, ends and faces.
    MeshBuilder& Arc(const Vec3& center, float innerRadius, float outerRadius, float depth, float startDeg, float endDeg,
                     int segments = 12);
    // Another builder's parts, through the current transform (colours kept).
    MeshBuilder& Append(const MeshBuilder& other);

    size_t VertexCount() const { return vertices.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    std::shared_ptr<Mesh> Build(std::string name = {}) const;
    void BuildInto(Mesh& mesh) const;

    // A mesh described as JSON: one part object or {"parts": [...]}; a part has "shape" (box,
    // roundedBox, cylinder, cone, sphere, plane, strip, arc), its sizes, "color", "position",
    // "rotation" (Euler degrees) and "submesh": true to start a new material slot.
    static std::shared_ptr<Mesh> FromJson(const nlohmann::json& j, const std::string& name, std::string& error);

private:
    Vec3 Apply(const Vec3& p) const { return Vec3(transform * Vec4(p, 1)); }
    void Face(const Vec3* corners, int count, const Vec3* outwardHint, const Vec2* uvs = nullptr);
    MeshBuilder& ChamferedBox(const Vec3& center, const Vec3& half, float r);

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> submeshes;
    uint32_t color = 0xFFFFFFFFu;
    Mat4 transform{1.0f};
};

}  // namespace eng
