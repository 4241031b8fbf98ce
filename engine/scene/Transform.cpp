/*
 * Stores local placement and derives world values through the chain of parents. Every setter ends
 * in MarkDirty, which pushes a dirty flag and a new version down to all descendants, and the next
 * matrix read rebuilds from the nearest clean ancestor downwards. Reparenting also keeps the child
 * lists, the scene's root list, scene ownership and the active state in step.
 */
#include "engine/scene/Transform.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace eng {
namespace {
uint32_t g_version = 1;
}

// Does not stop at a transform that is already dirty: its version must still change for those who
// cache on it. The counter is shared by all transforms, so each marking gives a new number.
void Transform::MarkDirty() {
    worldDirty = true;
    version = ++g_version;
    OnMarkedDirty();
    // A wide tree's children lie apart on the heap: ask for the next ones while marking these.
    constexpr size_t kAhead = 4;
    const size_t n = children.size();
    for (size_t i = 0; i < n; ++i) {
        // The last four children have nothing that far ahead to fetch.
        if (i + kAhead < n) {
            const Transform* next = children[i + kAhead];
            __builtin_prefetch(next);
            __builtin_prefetch(&next->children);
            __builtin_prefetch(&next->worldDirty, 1);
        }
        children[i]->MarkDirty();
    }
}

uint32_t Transform::Version() const { return version; }

void Transform::SetLocalPosition(const Vec3& p) {
    localPos = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    localRot = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScl = s;
    MarkDirty();
}

// A clean flag means that nothing above has changed either, since MarkDirty reaches every
// descendant. The reference points at the cache, so its contents change on a later rebuild.
const Mat4& Transform::localToWorldMatrix() const {
    if (worldDirty) {
        Mat4 local = glm::translate(Mat4(1.0f), localPos) * glm::mat4_cast(localRot) * glm::scale(Mat4(1.0f), localScl);
        // Scale applies first, then rotation, then translation, then the parent's matrix.
        worldMatrix = parentTransform ? parentTransform->localToWorldMatrix() * local : local;
        worldDirty = false;
    }
    return worldMatrix;
}

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }
// Composed up the chain on each call rather than taken from the matrix, where scale is mixed into
// the axes.
Quat Transform::rotation() const { return parentTransform ? parentTransform->rotation() * localRot : localRot; }
// A per-axis product, for example 2 above 3 gives 6. It ignores any skew from rotated parents with
// uneven scale.
Vec3 Transform::lossyScale() const { return parentTransform ? parentTransform->lossyScale() * localScl : localScl; }

void Transform::SetPosition(const Vec3& p) {
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(p) : p);
}
void Transform::SetRotation(const Quat& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parentTransform ? glm::inverse(parentTransform->rotation()) * q : q);
}

void Transform::Translate(const Vec3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vec3& eulerDeg, bool worldSpace) {
    Quat r = math::Euler(eulerDeg);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRot * r);
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 dir = target - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    // An up vector nearly parallel to the view direction cannot fix the roll, so the z axis stands
    // in.
    Vec3 up = std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f ? Vec3(0, 0, 1) : worldUp;
    SetRotation(glm::quatLookAtLH(dir, up));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return t;
}

// A transform counts as a child of itself, which lets SetParent refuse itself as parent with the
// same test.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == other) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (parentTransform) {
        auto& sib = parentTransform->children;
        sib.erase(std::find(sib.begin(), sib.end(), this));
        parentTransform = nullptr;
    } else if (Scene* s = gameObject().scene()) {
        s->RemoveRoot(&gameObject());
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Scene", "cannot parent '{}' under its own descendant '{}'", name(), newParent->name());
        return;
    }
    // World values must be read before detaching, while the old parent still contributes to them.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();

    DetachFromParent();
    Scene* oldScene = gameObject().scene();
    parentTransform = newParent;
    if (newParent) {
        newParent->children.push_back(this);
        Scene* target = newParent->gameObject().scene();
        if (target != oldScene && target && oldScene) {
            // Ownership follows the parent into its scene.
            Engine::Current().Scenes().MoveSubtree(&gameObject(), *oldScene, *target);
        }
    } else if (oldScene) {
        oldScene->AddRoot(&gameObject());
    }

    if (worldPositionStays) {
        if (newParent) {
            localPos = newParent->InverseTransformPoint(worldPos);
            localRot = glm::normalize(glm::inverse(newParent->rotation()) * worldRot);
            Vec3 ps = newParent->lossyScale();
            // Divides out the parent's scale: world 6 under parent 2 becomes local 3. A zero
            // parent axis gives 0 instead of a division by zero.
            localScl = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                            ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPos = worldPos;
            localRot = worldRot;
            localScl = worldScale;
        }
    }
    // Needed even when the local values stay, because the world placement now hangs from another
    // parent.
    MarkDirty();
    OnParentChanged();
    // A root has nothing above it to switch it off.
    gameObject().RefreshActiveInTree(newParent ? newParent->gameObject().activeInHierarchy() : true);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty and dot segments are skipped, so "a//b" and "a/./b" both mean "a/b".
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children)
            if (c->gameObject().name() == part && !c->gameObject().IsDestroying()) {
                // The first match is final: if two children share a name, the rest of the path is
                // looked up only under the first.
                next = c;
                break;
            }
        cur = next;
    }
    // A path with no real segment never leaves this transform and counts as not found.
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

Transform* Transform::FindDeep(std::string_view n) const {
    for (Transform* c : children) {
        if (c->gameObject().name() == n) return c;
        // A child's whole subtree is searched before its next sibling.
        if (Transform* t = c->FindDeep(n)) return t;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parentTransform) {
        auto& sib = parentTransform->children;
        return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
    }
    if (Scene* s = gameObject().scene()) return s->RootIndex(&gameObject());
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (parentTransform) {
        auto& sib = parentTransform->children;
        sib.erase(std::find(sib.begin(), sib.end(), this));
        // The index counts positions after removal: moving A to 2 in A, B, C leaves B, C and then
        // gives B, C, A.
        index = std::clamp(index, 0, int(sib.size()));
        sib.insert(sib.begin() + index, this);
    } else if (Scene* s = gameObject().scene()) {
        s->RemoveRoot(&gameObject());
        s->AddRoot(&gameObject(), index);
    }
    MarkDirty();  // draw order of UI siblings follows this
}

void Transform::SetAsLastSibling() {
    // The count still includes this transform, so the index is one too high; the clamp or
    // AddRoot's append branch turns it into the end.
    SetSiblingIndex(parentTransform ? int(parentTransform->children.size()) : int(gameObject().scene()->RootObjects().size()));
}

}  // namespace eng
