/*
 * Builds scene objects, looks them up by name or tag, and spreads active state down the tree. Each
 * object's activeInTree combines its own flag with its parent's, and a change to it is what makes
 * RefreshActiveInTree call the Lifecycle for the components and then visit the children. Slot 0 of
 * the component list holds the Transform from construction on, which ReplaceTransform relies on.
 * Destruction is passed on to the Lifecycle.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace eng {

std::string DemangledShortName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop template arguments, then any namespace.
    if (auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
    // Arguments must be cut first: "eng::Pool<eng::Item>" becomes "eng::Pool" and then "Pool",
    // while searching for the last "::" in the full name would leave "Item>".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

GameObject::GameObject(Scene* scene, std::string name) : objectName(std::move(name)), ownerScene(scene) {
    // The transform bypasses Attach, so it is in no per-frame list, and being marked awoken it
    // gets no Awake.
    auto t = std::make_unique<Transform>();
    t->owner = this;
    t->typeName = &ShortTypeName<Transform>();
    t->awoken = true;
    transformComponent = t.get();
    components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go in reverse order of addition; the transform (first) goes last.
    while (!components.empty()) components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene* scene = parent ? parent->gameObject().scene() : Engine::Current().Scenes().ActiveScene();
    if (!scene) scene = &Engine::Current().Scenes().CreateScene("Untitled");
    return scene->CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) {
        // The callback cannot end the walk over the scenes, so the check on found keeps the first
        // match.
        Engine::Current().Scenes().ForEachScene([&](Scene& s) {
            if (!found) found = s.Find(nameOrPath, false);
        });
        return found;
    }
    // A plain name is compared with the objects of each scene in turn; among active objects of the
    // same name the first in list order wins.
    Engine::Current().Scenes().ForEachScene([&](Scene& s) {
        if (found) return;
        for (auto& g : s.objects)
            if (g->activeInTree && !g->destroying && g->objectName == nameOrPath) {
                found = g.get();
                return;
            }
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Current().Scenes().ForEachScene([&](Scene& s) {
        if (found) return;
        for (auto& g : s.objects)
            if (g->activeInTree && !g->destroying && g->objectTag == tag) {
                found = g.get();
                return;
            }
    });
    return found;
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        Log::Error("Scene", "layer {} of '{}' is outside 0-31", value, objectName);
        return;
    }
    objectLayer = value;
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    transformComponent->objectLive = active && !destroying;
    Transform* p = transformComponent->parent();
    // A root counts as having an active parent. Under an inactive parent the result stays false,
    // so switching this object on fires nothing until the parent is active too.
    RefreshActiveInTree(p ? p->gameObject().activeInTree : true);
}

void GameObject::RefreshActiveInTree(bool parentActive) {
    bool now = parentActive && active && !destroying;
    // An unchanged object ends the descent: its children depend on this value, so theirs cannot
    // have changed either.
    if (now == activeInTree) return;
    // Set before the callbacks, because Activate and the check in the loop both read it.
    activeInTree = now;
    Lifecycle& life = Engine::Current().Lifecycles();
    // Callbacks may add or remove components or children, so walk by index and re-check.
    for (size_t i = 0; i < components.size(); ++i) {
        if (activeInTree != now) return;  // a callback flipped us back
        Component* c = components[i].get();
        if (now)
            life.Activate(*c);
        else
            life.Deactivate(*c, true);
    }
    auto& kids = transformComponent->children;
    // Pass the current value, not now: if the last callback flipped this object, the nested call
    // has already updated the children, and now would set them back.
    for (size_t i = 0; i < kids.size(); ++i) kids[i]->gameObject().RefreshActiveInTree(activeInTree);
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t callMask, const std::string* typeName) {
    Component* c = component.get();
    // These fields must be set before Activate, since Awake may already use gameObject() or
    // TypeName(). On an active object Awake runs inside AddComponent, before the caller gets its
    // pointer.
    c->owner = this;
    c->callMask = callMask;
    c->typeName = typeName;
    components.push_back(std::move(component));
    Lifecycle& life = Engine::Current().Lifecycles();
    life.Attached(*c);
    if (activeInTree) life.Activate(*c);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t, const std::string* typeName) {
    Transform* old = transformComponent;
    if (!old->children.empty()) {
        Log::Error("Scene", "'{}': the transform can only be replaced before the object has children", objectName);
        return;
    }
    t->owner = this;
    t->typeName = typeName;
    t->awoken = true;
    t->localPos = old->localPos;
    t->localRot = old->localRot;
    t->localScl = old->localScl;
    t->objectLive = old->objectLive;
    // A parented object keeps its place among its siblings.
    if (Transform* p = old->parentTransform) {
        t->parentTransform = p;
        for (Transform*& sibling : p->children)
            if (sibling == old) sibling = t.get();
    }
    transformComponent = t.get();
    // This frees the old transform, so copying its values and swapping the sibling entry must come
    // first.
    components[0] = std::move(t);
    transformComponent->MarkDirty();
    transformComponent->OnParentChanged();
}

void GameObject::SetSceneRecursive(Scene* s) {
    ownerScene = s;
    for (Transform* child : transformComponent->children) child->gameObject().SetSceneRecursive(s);
}

Component* GameObject::GetComponentByTypeName(std::string_view name) const {
    // Matches the exact type name, so a base class name does not find a derived component as
    // GetComponent<T> would.
    for (auto& c : components)
        if (!c->destroying && c->TypeName() == name) return c.get();
    return nullptr;
}

void Destroy(Object* object) {
    // Only queues the object; pointers to it stay usable until FlushDestroyed runs.
    if (object) Engine::Current().Lifecycles().MarkForDestroy(object);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    Lifecycle& life = Engine::Current().Lifecycles();
    if (auto* g = dynamic_cast<GameObject*>(object))
        life.DestroyNow(*g);
    else if (auto* c = dynamic_cast<Component*>(object))
        life.DestroyComponentNow(*c);
}

}  // namespace eng
