#pragma once
// The core framework's UI, audio and text components, for templates and scenes; and the
// registration every screen class uses, which adds the screen base's template fields.
//
//   RegisterScreen<U_Pause>(registry).Field("leftPos", &U_Pause::leftPos);

#include "core/BaseUI.h"
#include "core/ComponentExtensions.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <string>

void RegisterCoreUi(eng::ComponentRegistry& registry);

// An animation type written as its name ("Center_Pop") or its number.
bool ReadUIAnimType(const nlohmann::json& j, UIAnimType& out, std::string& err);

// Registers screen class T under its class name (its UIAddress) with the fields animType_In,
// animType_Out and animPanel.
template <HasUIAddress T>
eng::ComponentTypeBuilder<T> RegisterScreen(eng::ComponentRegistry& registry) {
    auto builder = registry.Register<T>(ComponentExtensions::GetUIAddress<T>());
    builder
        .Custom("animType_In",
                [](T& screen, const nlohmann::json& j, eng::FieldContext&, std::string& e) {
                    return ReadUIAnimType(j, screen.animType_In, e);
                })
        .Custom("animType_Out",
                [](T& screen, const nlohmann::json& j, eng::FieldContext&, std::string& e) {
                    return ReadUIAnimType(j, screen.animType_Out, e);
                })
        .Custom("animPanel", [](T& screen, const nlohmann::json& j, eng::FieldContext& c, std::string& e) {
            return eng::FieldCodec<eng::Ref<eng::RectTransform>>::Read(j, screen.animPanel, c, e);
        });
    return builder;
}
