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
        .Field("hideComponents", &MeshDecal::hideComponents);
}
