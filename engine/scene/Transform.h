#pragma once
// Position, rotation and scale of an object, local to its parent; the hierarchy lives here.
// World values are derived lazily and cached until something above changes.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace eng {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    const Vec3& localPosition() const { return localPos; }
    const Quat& localRotation() const { return localRot; }
    const Vec3& localScale() const { return localScl; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return math::ToEuler(localRot); }
    void SetLocalEulerAngles(const Vec3& deg) { SetLocalRotation(math::Euler(deg)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return math::ToEuler(rotation()); }
    void SetEulerAngles(const Vec3& deg) { SetRotation(math::Euler(deg)); }

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vec3 TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
    Vec3 InverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1)); }
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    void Translate(const Vec3& delta, bool worldSpace = false);
    void Rotate(const Vec3& eulerDeg, bool worldSpace = false);
    void LookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));

    Transform* parent() const { return parentTransform; }
    // Keeps the world placement by default, as editors do; false keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    int childCount() const { return int(children.size()); }
    Transform* GetChild(int index) const { return children.at(size_t(index)); }
    const std::vector<Transform*>& Children() const { return children; }
    // A child by name, or a descendant by path "a/b/c"; null when missing.
    Transform* Find(std::string_view path) const;
    // The first descendant with that name, depth first.
    Transform* FindDeep(std::string_view name) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Bumped on every change of this transform or one above it (renderers and UI cache on it).
    uint32_t Version() const;
    // Its object is active itself and not being destroyed: a copy kept here, so that walks over
    // many transforms need not fetch each object.
    bool ObjectLive() const { return objectLive; }

protected:
    // Hook for subclasses (RectTransform) that derive their placement from the parent's.
    virtual void OnParentChanged() {}
    // Called on every transform MarkDirty reaches (UI layout learns of direct moves this way).
    virtual void OnMarkedDirty() {}
    void MarkDirty();

private:
    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;

    void DetachFromParent();

    Vec3 localPos{0, 0, 0};
    Quat localRot{1, 0, 0, 0};
    Vec3 localScl{1, 1, 1};
    Transform* parentTransform = nullptr;
    bool objectLive = true;
    std::vector<Transform*> children;
    mutable Mat4 worldMatrix{1.0f};
    mutable bool worldDirty = true;
    uint32_t version = 1;
};

}  // namespace eng
