#include "screens/RegisterScreens.h"

#include "core/RegisterCoreUi.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/RenderFields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/showcase/PaletteColor.h"
#include "screens/MeshDecal.h"
#include "screens/U_Loading.h"
#include "screens/U_NetError.h"
#include "screens/U_ProgressBar.h"
#include "screens/U_Splash.h"
#include "screens/U_Store.h"
#include "screens/U_StoreItem.h"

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
    RegisterScreen<U_Store>(registry)
        .Field("motoScroll", &U_Store::motoScroll)
        .Field("buyBtn", &U_Store::buyBtn)
        .Field("startBtn", &U_Store::startBtn)
        .Field("paletteColorPicker", &U_Store::paletteColorPicker)
        .Field("dataView", &U_Store::dataView)
        .Field("dataViewBtnBars", &U_Store::dataViewBtnBars)
        .Field("repaintPrice", &U_Store::repaintPrice);
    registry.Register<U_StoreItem>("U_StoreItem")
        .Field("img", &U_StoreItem::img)
        .Field("namer", &U_StoreItem::namer)
        .Field("kk_1", &U_StoreItem::kk_1)
        .Field("select", &U_StoreItem::select);
}
