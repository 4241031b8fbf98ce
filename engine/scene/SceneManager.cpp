/*
 * Holds the loadable scenes in creation order, with one persistent scene kept outside that list so
 * that unloading cannot reach it. Objects change scene in two parts: ownership moves for the whole
 * subtree, while the root lists are changed only for its top object.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace eng {

SceneManager::SceneManager() : persistent(std::make_unique<Scene>("DontDestroyOnLoad", 0)) { persistent->persistent = true; }

SceneManager::~SceneManager() = default;

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene && !scene->persistent) active = scene;
}

Scene& SceneManager::CreateScene(std::string name) {
    // Handles count up from 1 and are not reused; the persistent scene has 0.
    scenes.push_back(std::make_unique<Scene>(std::move(name), nextHandle++));
    Scene& s = *scenes.back();
    if (!active) active = &s;
    return s;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

// Leaves both root lists alone, so the caller must update them.
void SceneManager::MoveSubtree(GameObject* object, Scene& from, Scene& to) {
    to.Adopt(from.Take(object));
    for (Transform* c : object->transform().Children()) MoveSubtree(&c->gameObject(), from, to);
}

void SceneManager::MoveToScene(GameObject* root, Scene& target) {
    if (!root) return;
    if (root->transform().parent()) {
        Log::Warning("Scene", "only root objects move between scenes; '{}' has a parent", root->name());
        return;
    }
    Scene* from = root->scene();
    if (!from || from == &target) return;
    // Leave the old list first, because AddRoot overwrites the index that RemoveRoot relies on.
    from->RemoveRoot(root);
    MoveSubtree(root, *from, target);
    target.AddRoot(root);
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Like engines do, the whole hierarchy is kept: move the object's root.
    GameObject* root = &object->transform().root()->gameObject();
    MoveToScene(root, *persistent);
}

// Reads the root list anew on each pass, as destroying an object changes it, and works from the
// back.
void SceneManager::UnloadScene(Scene* scene) {
    if (!scene || scene->persistent) return;
    Lifecycle& life = Engine::Current().Lifecycles();
    while (!scene->RootObjects().empty()) life.DestroyNow(*scene->RootObjects().back());
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == scene; });
    // Cleared before the erase frees the scene; the oldest remaining scene then takes over.
    if (active == scene) active = nullptr;
    if (it != scenes.end()) scenes.erase(it);
    if (!active && !scenes.empty()) active = scenes.front().get();
}

void SceneManager::UnloadAllButPersistent() {
    while (!scenes.empty()) UnloadScene(scenes.back().get());
}

}  // namespace eng
