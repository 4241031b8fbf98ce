#pragma once
// Makes the colliders on its object move as one body: kinematic (the default, the transform
// moves it and it pushes dynamic bodies) or dynamic (gravity, forces and contacts move it and
// the physics step writes its pose back to the transform).

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class ComponentRegistry;

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Component {
public:
    bool isKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    float mass() const { return bodyMass; }
    void SetMass(float value);
    bool useGravity() const { return gravity; }
    void SetUseGravity(bool value);
    float drag() const { return linearDrag; }
    void SetDrag(float value);
    float angularDrag() const { return angDrag; }
    void SetAngularDrag(float value);

    // Zero while kinematic.
    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& v);

    // A Force acts over the next fixed step; an Impulse changes the momentum at once. Kinematic
    // bodies ignore both.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend void RegisterPhysics(ComponentRegistry&);

    // The dynamic body of this object's first collider, or null.
    struct PhysicsBody* DynamicBody() const;
    void RebuildColliders();

    bool kinematic = true;
    bool gravity = true;
    float bodyMass = 1.0f;
    float linearDrag = 0.0f;
    float angDrag = 0.05f;
};

}  // namespace eng
