/*
 * Keeps two views of one set of objects: an owning array in no fixed order and a list of bare
 * pointers to the roots in sibling order. Each object stores its position in both, so removal from
 * either needs no search. Root removal may leave null holes, and readers of the root list go
 * through Compact first to get dense positions.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Transform.h"


namespace eng {

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* g = owned.get();
    // The scene must own the object before SetParent runs, because a parent in another scene makes
    // SetParent take it out of this scene's array.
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
    for (GameObject* r : RootObjects()) {
        if (r->name() != rootName || r->IsDestroying()) continue;
        GameObject* g = r;
        if (slash != std::string_view::npos) {
            Transform* t = r->transform().Find(path.substr(slash + 1));
            // Keep looking, since a later root of the same name may contain the path.
            if (!t) continue;
            g = &t->gameObject();
        }
        if (includeInactive || g->activeInHierarchy()) return g;
    }
    return nullptr;
}

void Scene::AddRoot(GameObject* g, int index) {
    if (index < 0 || size_t(index) >= roots.size() - holes) {
        g->rootIndex = roots.size();
        roots.push_back(g);
        return;
    }
    // Close the holes first so that index counts live roots only.
    Compact();
    roots.insert(roots.begin() + index, g);
    for (size_t i = size_t(index); i < roots.size(); ++i) roots[i]->rootIndex = i;
}

void Scene::RemoveRoot(GameObject* g) {
    size_t i = g->rootIndex;
    // An object that is not in the list is ignored, as when SetParent detaches a newly created
    // one.
    if (i >= roots.size() || roots[i] != g) return;
    if (i + 1 == roots.size()) {
        roots.pop_back();
        // Holes left at the end by earlier removals go too.
        while (!roots.empty() && !roots.back()) {
            roots.pop_back();
            --holes;
        }
    } else {
        roots[i] = nullptr;
        ++holes;
    }
}

int Scene::RootIndex(const GameObject* g) const {
    Compact();
    size_t i = g->rootIndex;
    return i < roots.size() && roots[i] == g ? int(i) : int(roots.size());
}

void Scene::Compact() const {
    if (holes == 0) return;
    size_t n = 0;
    for (GameObject* r : roots) {
        if (!r) continue;
        r->rootIndex = n;
        roots[n++] = r;
    }
    roots.resize(n);
    holes = 0;
}

std::unique_ptr<GameObject> Scene::Take(GameObject* g) {
    size_t i = g->sceneIndex;
    std::unique_ptr<GameObject> owned = std::move(objects[i]);
    if (i + 1 != objects.size()) {
        // The last object fills the gap, so its stored index must change with it.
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
