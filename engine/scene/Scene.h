#pragma once
// A loaded scene: owns its objects. Root order is the sibling order of root objects.

#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene {
public:
    explicit Scene(std::string name, int handle) : sceneName(std::move(name)), sceneHandle(handle) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    int handle() const { return sceneHandle; }
    bool isPersistent() const { return persistent; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    const std::vector<GameObject*>& RootObjects() const {
        Compact();
        return roots;
    }
    size_t ObjectCount() const { return objects.size(); }
    // A root by name or a path "root/child/grandchild"; inactive ones too when asked.
    GameObject* Find(std::string_view path, bool includeInactive = false) const;

    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
        for (GameObject* root : RootObjects()) {
            for (T* c : root->GetComponentsInChildren<T>(includeInactive))
                if (includeInactive || c->isActiveAndEnabled()) out.push_back(c);
        }
    }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;

    void AddRoot(GameObject* g, int index = -1);
    // Constant time: the last root is popped, any other leaves a hole that the next read of the
    // root list closes, so tearing down many roots in any order stays linear.
    void RemoveRoot(GameObject* g);
    int RootIndex(const GameObject* g) const;
    void Compact() const;
    std::unique_ptr<GameObject> Take(GameObject* g);
    void Adopt(std::unique_ptr<GameObject> g);

    std::string sceneName;
    int sceneHandle;
    bool persistent = false;
    std::vector<std::unique_ptr<GameObject>> objects;
    // Root order; removed roots leave null holes until Compact (see RemoveRoot).
    mutable std::vector<GameObject*> roots;
    mutable size_t holes = 0;
};

}  // namespace eng
