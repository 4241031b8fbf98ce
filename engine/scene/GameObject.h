#pragma once
// A named node of a scene: active flag, tag, layer 0-31, one Transform and its components.
// The scene owns objects; the object owns its components.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

class Scene;
class Transform;

std::string DemangledShortName(const char* mangled);
template <class T>
const std::string& ShortTypeName() {
    static const std::string name = DemangledShortName(typeid(T).name());
    return name;
}

class GameObject final : public Object {
public:
    ~GameObject() override;

    // Creates an object in the active scene (or under parent, in the parent's scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Finds an active object by name, or by path "a/b/c" from a root, across the loaded scenes.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);

    const std::string& name() const { return objectName; }
    void SetName(std::string value) { objectName = std::move(value); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string value) { objectTag = std::move(value); }
    bool CompareTag(std::string_view t) const { return objectTag == t; }
    int layer() const { return objectLayer; }
    void SetLayer(int value);

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const { return activeInTree; }
    void SetActive(bool value);

    Transform& transform() const { return *transformComponent; }
    Scene* scene() const { return ownerScene; }
    bool IsDestroying() const { return destroying; }

    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component), CallMaskOf<T>(), &ShortTypeName<T>());
        return raw;
    }
    // Used by the registry, which knows the mask and name of the type it creates.
    Component* AddComponent(std::unique_ptr<Component> component, uint8_t callMask, const std::string* typeName) {
        Component* raw = component.get();
        Attach(std::move(component), callMask, typeName);
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Replaces the plain Transform by a subclass (a RectTransform for UI); only right after creation.
    template <class T>
    T* UseTransform() {
        auto t = std::make_unique<T>();
        T* raw = t.get();
        ReplaceTransform(std::move(t), &ShortTypeName<T>());
        return raw;
    }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class Lifecycle;

    GameObject(Scene* scene, std::string name);
    void Attach(std::unique_ptr<Component> component, uint8_t callMask, const std::string* typeName);
    void ReplaceTransform(std::unique_ptr<Transform> t, const std::string* typeName);
    void RefreshActiveInTree(bool parentActive);
    void SetSceneRecursive(Scene* s);

    std::string objectName;
    std::string objectTag = "Untagged";
    int objectLayer = 0;
    bool active = true;
    bool activeInTree = false;
    bool destroying = false;
    Scene* ownerScene = nullptr;
    size_t sceneIndex = 0;  // position in the owning scene's object list
    size_t rootIndex = 0;   // position in the owning scene's root list, while a root
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
};

// Marks an object (with its children) or a component for destruction at the end of the frame.
void Destroy(Object* object);
inline void Destroy(GameObject& object) { Destroy(&object); }
// Destroys at once; for teardown paths that cannot wait for the frame end.
void DestroyImmediate(Object* object);

template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace eng

#include "engine/scene/Transform.h"

namespace eng {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInTree)
        if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transformComponent->Children())
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    struct Walk {
        static void Run(const GameObject& g, bool inactive, std::vector<T*>& out) {
            if (!inactive && !g.activeInTree) return;
            g.GetComponents<T>(out);
            for (Transform* child : g.transform().Children()) Run(child->gameObject(), inactive, out);
        }
    };
    Walk::Run(*this, includeInactive, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transformComponent; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return owner->GetComponentInChildren<T>(includeInactive); }
template <class T>
T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }

}  // namespace eng
