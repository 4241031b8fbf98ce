#pragma once
// Projects a decal onto a mesh: the source mesh's triangles inside this object's unit box
// ([-1, 1] on each local axis, so the object's scale sets the size), clipped to the box, become a
// new mesh whose first uv channel is the box's planar projection along z and whose second keeps
// the source's uvs.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace eng

class MeshDecal : public eng::Component {
public:
    struct Vertex {
        eng::Vec3 position{0, 0, 0};
        eng::Vec3 normal{0, 0, 0};
        eng::Vec4 tangent{0, 0, 0, 0};
        eng::Vec2 uv{0, 0};
    };
    struct Triangle {
        Vertex A, B, C;
    };

    // Source object; none: the parent.
    eng::Ref<eng::Transform> targetMesh;
    std::shared_ptr<eng::Material> m_Material;
    float offset = 0.01f;
    bool removeBackfaces = true;
    bool serialized = true;
    bool hideComponents = true;
    std::vector<eng::Vec3> vertices;
    std::vector<eng::Vec3> normals;
    std::vector<eng::Vec4> tangents;
    std::vector<eng::Vec2> uvs;
    std::vector<eng::Vec2> originalUVs;
    std::vector<int> triangles;
    bool built = false;
    std::vector<int> submeshTriangles;

    eng::Transform* sourceTransform() const;
    // The source's mesh, or null.
    std::shared_ptr<eng::Mesh> sourceMesh() const;
    eng::MeshRenderer* meshRenderer();
    std::shared_ptr<eng::Mesh> mesh();
    void SetMesh(std::shared_ptr<eng::Mesh> m);
    const std::shared_ptr<eng::Material>& material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<eng::Material> m);

    void Project();
    void ApplyMesh();
    static bool IsInsideBox(const eng::Vec3& p);

    void OnEnable() override;

private:
    void ClipAgainst(const eng::Vec3& n, std::vector<Triangle>& in, std::vector<Triangle>& out) const;
    eng::Ref<eng::MeshRenderer> renderer;
    std::vector<Triangle> kept;
    std::vector<Triangle> queueA;
    std::vector<Triangle> queueB;
};
