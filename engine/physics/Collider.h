#pragma once
// Box colliders. A collider joins the physics world while it is active and enabled; the body it
// joins as follows the Rigidbody on its object or a parent (none: static, kinematic: moved by
// its transform, dynamic: moved by the simulation). The layer is the object's.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace eng {

class ComponentRegistry;
class Rigidbody;
struct PhysicsBody;

class Collider : public Component {
public:
    bool isTrigger() const { return trigger; }
    void SetTrigger(bool value);
    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Collider() override;

protected:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend void RegisterPhysics(ComponentRegistry&);

    Collider();
    // Leaves and re-joins the world after a change of shape or body kind.
    void Rebuild();

    bool trigger = false;
    std::unique_ptr<PhysicsBody> body;
};

class BoxCollider : public Collider {
public:
    const Vec3& size() const { return boxSize; }
    void SetSize(const Vec3& s);
    const Vec3& center() const { return boxCenter; }
    void SetCenter(const Vec3& c);

private:
    friend class PhysicsWorld;
    friend void RegisterPhysics(ComponentRegistry&);

    Vec3 boxSize{1, 1, 1};
    Vec3 boxCenter{0, 0, 0};
};

// What OnCollisionEnter hands each of the two objects: the other side and where they touched.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point{0};
    Vec3 normal{0};             // pointing from the other side towards this one
    Vec3 relativeVelocity{0};   // the other's velocity minus this one's
};

}  // namespace eng
