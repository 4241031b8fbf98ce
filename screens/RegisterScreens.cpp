#include "screens/RegisterScreens.h"

#include "core/RegisterCoreUi.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/RenderFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/MeshDecal.h"
#include "screens/U_Loading.h"
#include "screens/U_NetError.h"
#include "screens/U_ProgressBar.h"
#include "screens/U_Settlement.h"
#include "screens/U_SettlementBoss.h"
#include "screens/U_SettlementPolice.h"
#include "screens/U_SettlementPoliceEscapeTask.h"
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

    RegisterScreen<U_Settlement>(registry)
        .Field("lvFill_1", &U_Settlement::lvFill_1)
        .Field("score_txt", &U_Settlement::score_txt)
        .Field("win_txt", &U_Settlement::win_txt)
        .Field("fail_txt", &U_Settlement::fail_txt)
        .Field("win_Image", &U_Settlement::win_Image)
        .Field("txt1", &U_Settlement::txt1)
        .Field("txt2", &U_Settlement::txt2)
        .Field("txt3", &U_Settlement::txt3)
        .Field("txt4", &U_Settlement::txt4)
        .Field("txt6", &U_Settlement::txt6)
        .Field("txt7", &U_Settlement::txt7)
        .Field("txt8", &U_Settlement::txt8)
        .Field("txt9", &U_Settlement::txt9)
        .Field("txt11", &U_Settlement::txt11)
        .Field("functionBtnText", &U_Settlement::functionBtnText)
        .Field("extraGemDesText", &U_Settlement::extraGemDesText);
    RegisterScreen<U_SettlementBoss>(registry)
        .Field("winRoot", &U_SettlementBoss::winRoot)
        .Field("failRoot", &U_SettlementBoss::failRoot)
        .Field("winStamp", &U_SettlementBoss::winStamp)
        .Field("failStamp", &U_SettlementBoss::failStamp)
        .Field("rewardText", &U_SettlementBoss::rewardText)
        .Field("leftButton", &U_SettlementBoss::leftButton)
        .Field("rightButton", &U_SettlementBoss::rightButton);
    RegisterScreen<U_SettlementPolice>(registry)
        .Field("title", &U_SettlementPolice::title)
        .Field("policeDes", &U_SettlementPolice::policeDes)
        .Field("fines", &U_SettlementPolice::fines)
        .Field("continueButton", &U_SettlementPolice::continueButton)
        .Field("homeButton", &U_SettlementPolice::homeButton)
        .Field("coinBarText", &U_SettlementPolice::coinBarText)
        .Field("finesText", &U_SettlementPolice::finesText);
    RegisterScreen<U_SettlementPoliceEscapeTask>(registry)
        .Field("coinBarText", &U_SettlementPoliceEscapeTask::coinBarText)
        .Field("finesText", &U_SettlementPoliceEscapeTask::finesText);
}
