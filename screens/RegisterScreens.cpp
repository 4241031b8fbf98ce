#include "screens/RegisterScreens.h"

#include "core/RegisterCoreUi.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/RenderFields.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/MeshDecal.h"
#include "screens/U_Loading.h"
#include "screens/U_NetError.h"
#include "screens/U_ProgressBar.h"
#include "screens/U_Splash.h"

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

    registry.Register<U_ProgressBar>("U_ProgressBar")
        .Field("progress", &U_ProgressBar::progress)
        .Field("txt1", &U_ProgressBar::txt1)
        .Field("txtDesc", &U_ProgressBar::txtDesc);
    registry.Register<U_Splash>("U_Splash");
    RegisterScreen<U_Loading>(registry);
    RegisterScreen<U_NetError>(registry);
}
