#include "screens/RegisterScreens.h"

#include "core/RegisterCoreUi.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/RenderFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/MeshDecal.h"
#include "screens/U_Loading.h"
#include "screens/U_NetError.h"
#include "screens/U_ProgressBar.h"
#include "screens/U_Splash.h"
#include "screens/U_PlaneOver.h"
#include "screens/U_Popup5.h"
#include "screens/U_Popup7.h"
#include "screens/U_Popup7_1.h"
#include "screens/U_Resurrection.h"
#include "screens/U_RoadBlock.h"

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

    // The revive offer and the in-run popups.
    RegisterScreen<U_Resurrection>(registry)
        .Field("countdown", &U_Resurrection::countdown)
        .Field("leftBG", &U_Resurrection::leftBG)
        .Field("rightBG", &U_Resurrection::rightBG);
    RegisterScreen<U_PlaneOver>(registry);
    RegisterScreen<U_RoadBlock>(registry)
        .Field("imgs_1", &U_RoadBlock::imgs_1)
        .Field("imgs_2", &U_RoadBlock::imgs_2);
    RegisterScreen<U_Popup5>(registry)
        .Field("scoreText", &U_Popup5::scoreText)
        .Field("motoImage", &U_Popup5::motoImage);
    RegisterScreen<U_Popup7>(registry)
        .Field("continueButton", &U_Popup7::continueButton)
        .Field("img1", &U_Popup7::img1)
        .Field("img2", &U_Popup7::img2);
    RegisterScreen<U_Popup7_1>(registry).Field("continueButton", &U_Popup7_1::continueButton);
}
