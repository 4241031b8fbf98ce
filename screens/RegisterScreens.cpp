#include "screens/RegisterScreens.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/RenderFields.h"
#include "screens/MeshDecal.h"

void RegisterScreens(eng::ComponentRegistry& registry) {
    registry.Register<MeshDecal>("MeshDecal")
        .Field("targetMesh", &MeshDecal::targetMesh)
        .Field("m_Material", &MeshDecal::m_Material)
        .Field("offset", &MeshDecal::offset)
        .Field("removeBackfaces", &MeshDecal::removeBackfaces)
        .Field("serialized", &MeshDecal::serialized)
        .Field("hideComponents", &MeshDecal::hideComponents)
        // A serialized decal's finished geometry, applied when it is enabled.
        .Field("vertices", &MeshDecal::vertices)
        .Field("normals", &MeshDecal::normals)
        .Field("tangents", &MeshDecal::tangents)
        .Field("uvs", &MeshDecal::uvs)
        .Field("originalUVs", &MeshDecal::originalUVs)
        .Field("triangles", &MeshDecal::triangles);
}
