#pragma once
// Shortcuts on transforms: one coordinate, resets, and components of the descendants.

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <vector>

class TransformExtensions {
public:
    static void SetX(eng::Transform& transform, float x, bool local);
    static void ResetPosition(eng::Transform& transform, bool local);
    static void ResetRotation(eng::Transform& transform, bool local);
    static void ResetLocalScale(eng::Transform& transform);

    // Depth first: for each child in order, its own T (when it has one), then its descendants'.
    // Without includeInactive an inactive child is skipped with its whole subtree. Null: empty.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenRecursive(const eng::Transform* transform, bool includeInactive) {
        std::vector<T*> found;
        if (transform) Collect(*transform, includeInactive, found);
        return found;
    }

private:
    template <class T>
    static void Collect(const eng::Transform& transform, bool includeInactive, std::vector<T*>& found) {
        for (eng::Transform* child : transform.Children()) {
            eng::GameObject& object = child->gameObject();
            if (!includeInactive && !object.activeSelf()) continue;
            if (T* c = object.GetComponent<T>()) found.push_back(c);
            Collect(*child, includeInactive, found);
        }
    }
};
