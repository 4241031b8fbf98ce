#pragma once
// The loaded scenes, the persistent scene for objects kept across loads, and the active scene.

#include "engine/scene/Scene.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    Scene& Persistent() { return *persistent; }
    Scene* ActiveScene() const { return active; }
    void SetActiveScene(Scene* scene);
    // An empty scene; the first one made becomes active.
    Scene& CreateScene(std::string name);
    Scene* GetSceneByName(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }

    // Moves a root object (and its children) into the persistent scene.
    void DontDestroyOnLoad(GameObject* object);
    void MoveToScene(GameObject* root, Scene& target);
    // Moves the ownership of object and its descendants from one scene to another.
    void MoveSubtree(GameObject* object, Scene& from, Scene& to);
    // Destroys every object of the scene now (OnDisable, OnDestroy) and drops it.
    void UnloadScene(Scene* scene);
    // Unloads every scene but the persistent one (a single-mode load does this first).
    void UnloadAllButPersistent();
    // Every scene including the persistent one, for searches.
    template <class Fn>
    void ForEachScene(Fn&& fn) const {
        for (auto& s : scenes) fn(*s);
        fn(*persistent);
    }

private:
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    int nextHandle = 1;
};

}  // namespace eng

#include "engine/core/Engine.h"

namespace eng {

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    Engine::Current().Scenes().ForEachScene([&](Scene& s) { s.CollectComponents(out, includeInactive); });
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    Engine::Current().Scenes().ForEachScene([&](Scene& s) {
        if (found) return;
        std::vector<T*> some;
        s.CollectComponents(some, includeInactive);
        if (!some.empty()) found = some.front();
    });
    return found;
}

}  // namespace eng
