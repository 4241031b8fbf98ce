#include "engine/scene/Scene.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace eng {

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* g = owned.get();
    Adopt(std::move(owned));
    if (parent) {
        g->transformComponent->SetParent(parent, false);
        g->activeInTree = parent->gameObject().activeInHierarchy();
    } else {
        AddRoot(g);
        g->activeInTree = true;
    }
    return g;
}

GameObject* Scene::Find(std::string_view path, bool includeInactive) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (r->name() != rootName || r->IsDestroying()) continue;
        GameObject* g = r;
        if (slash != std::string_view::npos) {
            Transform* t = r->transform().Find(path.substr(slash + 1));
            if (!t) continue;
            g = &t->gameObject();
        }
        if (includeInactive || g->activeInHierarchy()) return g;
    }
    return nullptr;
}

void Scene::AddRoot(GameObject* g, int index) {
    if (index < 0 || index >= int(roots.size()))
        roots.push_back(g);
    else
        roots.insert(roots.begin() + index, g);
}

void Scene::RemoveRoot(GameObject* g) {
    auto it = std::find(roots.begin(), roots.end(), g);
    if (it != roots.end()) roots.erase(it);
}

std::unique_ptr<GameObject> Scene::Take(GameObject* g) {
    size_t i = g->sceneIndex;
    std::unique_ptr<GameObject> owned = std::move(objects[i]);
    if (i + 1 != objects.size()) {
        objects[i] = std::move(objects.back());
        objects[i]->sceneIndex = i;
    }
    objects.pop_back();
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> g) {
    g->sceneIndex = objects.size();
    g->ownerScene = this;
    objects.push_back(std::move(g));
}

}  // namespace eng
