#include "screens/RegisterScreens.h"

#include "core/RegisterCoreUi.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/RenderFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/MeshDecal.h"
#include "screens/U_Loading.h"
#include "screens/U_NetError.h"
#include "screens/U_Popup1.h"
#include "screens/U_Popup2.h"
#include "screens/U_Popup3.h"
#include "screens/U_Popup4.h"
#include "screens/U_Popup6.h"
#include "screens/U_Popup9.h"
#include "screens/U_ProgressBar.h"
#include "screens/U_SignIn.h"
#include "screens/U_Splash.h"

namespace {

// One day of the sign-in cycle: {"state": 0 coins | 1 gems | 2 bike, "num": amount}.
bool ReadSignInItems(U_SignIn& screen, const nlohmann::json& j, eng::FieldContext&, std::string& err) {
    if (!j.is_array()) {
        err = "expected an array";
        return false;
    }
    std::vector<SignInItemData> items;
    for (const nlohmann::json& cell : j) {
        SignInItemData item;
        const auto state = cell.is_object() ? cell.find("state") : cell.end();
        const auto num = cell.is_object() ? cell.find("num") : cell.end();
        if (!cell.is_object() || state == cell.end() || num == cell.end() || !state->is_number_integer() ||
            !num->is_number_integer()) {
            err = "item " + std::to_string(items.size()) + ": expected {\"state\": int, \"num\": int}";
            return false;
        }
        const int64_t s = state->get<int64_t>(), n = num->get<int64_t>();
        if (s < 0 || s > 2 || n < 0 || n > 1000000000) {
            err = "item " + std::to_string(items.size()) + ": state 0-2 and num 0-1000000000 expected";
            return false;
        }
        item.state = int(s);
        item.num = int(n);
        items.push_back(item);
    }
    screen.signInItemData = std::move(items);
    return true;
}

void RegisterRewardScreens(eng::ComponentRegistry& registry) {
    RegisterScreen<U_Popup1>(registry);
    RegisterScreen<U_Popup2>(registry);
    RegisterScreen<U_Popup3>(registry);
    RegisterScreen<U_Popup4>(registry);
    RegisterScreen<U_Popup6>(registry)
        .Field("descriptionText", &U_Popup6::descriptionText)
        .Field("modeImageRoot", &U_Popup6::modeImageRoot);
    RegisterScreen<U_Popup9>(registry)
        .Field("leftButton", &U_Popup9::leftButton)
        .Field("leftButtonSelectFlag", &U_Popup9::leftButtonSelectFlag)
        .Field("leftButtonText", &U_Popup9::leftButtonText)
        .Field("rightButton", &U_Popup9::rightButton)
        .Field("rightButtonSelectFlag", &U_Popup9::rightButtonSelectFlag)
        .Field("rightButtonText", &U_Popup9::rightButtonText)
        .Field("desText", &U_Popup9::desText)
        .Field("continueButton", &U_Popup9::continueButton);
    RegisterScreen<U_SignIn>(registry)
        .Field("items", &U_SignIn::items)
        .Custom("signInItemData", ReadSignInItems);
}

}  // namespace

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
    RegisterRewardScreens(registry);
}
