#include "screens/MeshDecal.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

eng::Transform* MeshDecal::sourceTransform() const { return nullptr; }
std::shared_ptr<eng::Mesh> MeshDecal::sourceMesh() const { return nullptr; }
eng::MeshRenderer* MeshDecal::meshRenderer() { return renderer.Get(); }
std::shared_ptr<eng::Mesh> MeshDecal::mesh() { return nullptr; }
void MeshDecal::SetMesh(std::shared_ptr<eng::Mesh>) {}
void MeshDecal::SetMaterial(std::shared_ptr<eng::Material> m) { m_Material = std::move(m); }
void MeshDecal::Project() {}
void MeshDecal::ApplyMesh() {}
bool MeshDecal::IsInsideBox(const eng::Vec3& p) { return std::abs(p.x) <= 1 && std::abs(p.y) <= 1 && std::abs(p.z) <= 1; }
void MeshDecal::OnEnable() {}
void MeshDecal::ClipAgainst(const eng::Vec3&, std::vector<Triangle>&, std::vector<Triangle>&) const {}
