#pragma once
// Shortcuts on components: activation, children by name or path, and the template address of a
// screen class.

#include "engine/scene/GameObject.h"

#include <concepts>
#include <string_view>

// A screen class names its template by its bare class name: `static constexpr const char* UIAddress
// = "U_Main";` (UIManager adds the screen folder, "view2d/").
template <class T>
concept HasUIAddress = requires {
    { T::UIAddress } -> std::convertible_to<const char*>;
};

class ComponentExtensions {
public:
    static void SetActive(const eng::Component& component, bool active) { component.gameObject().SetActive(active); }
    // A child by name or a descendant by "a/b/c" under the component's transform; null when missing.
    static eng::Transform* FindChild(const eng::Component& component, std::string_view path) {
        return component.transform().Find(path);
    }
    template <class T>
    static T* FindChildComponent(const eng::Component& component, std::string_view path) {
        eng::Transform* child = FindChild(component, path);
        return child ? child->gameObject().GetComponent<T>() : nullptr;
    }

    // A class without UIAddress does not compile here.
    template <HasUIAddress T>
    static constexpr const char* GetUIAddress() {
        return T::UIAddress;
    }
};
