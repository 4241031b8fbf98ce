#include "screens/RegisterScreens.h"

#include "core/RegisterCoreUi.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/RenderFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/showcase/PaletteColor.h"
#include "screens/MeshDecal.h"
#include "screens/U_GameSelect.h"
#include "screens/U_Loading.h"
#include "screens/U_Main.h"
#include "screens/U_NetError.h"
#include "screens/U_NewSelect.h"
#include "screens/U_Pause.h"
#include "screens/U_ProgressBar.h"
#include "screens/U_Setting.h"
#include "screens/U_Splash.h"
#include "screens/U_Store.h"
#include "screens/U_StoreItem.h"
#include "screens/U_TopBar.h"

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

    // Menus.
    RegisterScreen<U_Main>(registry);
    RegisterScreen<U_Pause>(registry)
        .Field("inter_DisableClick", &U_Pause::inter_DisableClick)
        .Field("leftPos", &U_Pause::leftPos)
        .Field("debugObj", &U_Pause::debugObj)
        .Field("InputField0", &U_Pause::InputField0)
        .Field("InputField1", &U_Pause::InputField1)
        .Field("InputField2", &U_Pause::InputField2)
        .Field("InputField3", &U_Pause::InputField3)
        .Field("InputField4", &U_Pause::InputField4)
        .Field("InputField5", &U_Pause::InputField5)
        .Field("leftRedDot", &U_Pause::leftRedDot)
        .Field("rightRedDot", &U_Pause::rightRedDot);
    RegisterScreen<U_Setting>(registry)
        .Field("inter_DisableClick", &U_Setting::inter_DisableClick)
        .Field("leftPos", &U_Setting::leftPos)
        .Field("leftRedDot", &U_Setting::leftRedDot)
        .Field("rightRedDot", &U_Setting::rightRedDot)
        .Field("debug_slider", &U_Setting::debug_slider);
    RegisterScreen<U_TopBar>(registry)
        .Field("motoLvBar", &U_TopBar::motoLvBar)
        .Field("backMainBtn", &U_TopBar::backMainBtn)
        .Field("setBtn", &U_TopBar::setBtn)
        .Field("addCoinBtn", &U_TopBar::addCoinBtn)
        .Field("addGemBtn", &U_TopBar::addGemBtn)
        .Field("redDot", &U_TopBar::redDot);
    RegisterScreen<U_GameSelect>(registry)
        .Field("startButton", &U_GameSelect::startButton)
        .Field("upgradeButton", &U_GameSelect::upgradeButton)
        .Field("upgradeRedDot", &U_GameSelect::upgradeRedDot)
        .Field("selectedFlg", &U_GameSelect::selectedFlg)
        .Field("careerButton", &U_GameSelect::careerButton)
        .Field("careerLevelText", &U_GameSelect::careerLevelText)
        .Field("careerSpeedLabel", &U_GameSelect::careerSpeedLabel)
        .Field("careerSpeedText", &U_GameSelect::careerSpeedText)
        .Field("hardTipText", &U_GameSelect::hardTipText)
        .Field("ways", &U_GameSelect::ways)
        .Field("times", &U_GameSelect::times)
        .Field("endlessButton", &U_GameSelect::endlessButton)
        .Field("endlessLockedObjs", &U_GameSelect::endlessLockedObjs)
        .Field("endlessUnlockObjs", &U_GameSelect::endlessUnlockObjs)
        .Field("endlessScoreText", &U_GameSelect::endlessScoreText)
        .Field("endlessUnlockText", &U_GameSelect::endlessUnlockText)
        .Field("timeTrialButton", &U_GameSelect::timeTrialButton)
        .Field("timeTrialLockedObjs", &U_GameSelect::timeTrialLockedObjs)
        .Field("timeTrialUnlockObjs", &U_GameSelect::timeTrialUnlockObjs)
        .Field("timeTrialScoreText", &U_GameSelect::timeTrialScoreText)
        .Field("timeTrialUnlockText", &U_GameSelect::timeTrialUnlockText)
        .Field("bossButton", &U_GameSelect::bossButton)
        .Field("bossLockedObjs", &U_GameSelect::bossLockedObjs)
        .Field("bossUnlockObjs", &U_GameSelect::bossUnlockObjs)
        .Field("bossScoreText", &U_GameSelect::bossScoreText)
        .Field("bossUnlockText", &U_GameSelect::bossUnlockText)
        .Field("kfBtn", &U_GameSelect::kfBtn);
    RegisterScreen<U_NewSelect>(registry)
        .Field("uNewSelectItem", &U_NewSelect::uNewSelectItem)
        .Field("scroll", &U_NewSelect::scroll);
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
