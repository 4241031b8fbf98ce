/*
 * Maps JSON keys to box collider and rigid body members in the registry, after hooking the
 * collision world to the current engine's fixed steps.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ComponentRegistry.h"

#include <nlohmann/json.hpp>

namespace eng {

void RegisterPhysics(ComponentRegistry& registry) {
    // With no engine, the components still register but this call installs no stepping.
    if (Engine::Exists()) PhysicsWorld::Install(Engine::Current());

    registry.Register<BoxCollider>("BoxCollider")
        .Field("size", &BoxCollider::boxSize)
        .Field("center", &BoxCollider::boxCenter)
        .Custom("isTrigger", [](BoxCollider& c, const nlohmann::json& j, FieldContext& ctx, std::string& e) {
            // Decodes straight into the member; the codec's result is returned unchanged.
            return FieldCodec<bool>::Read(j, c.trigger, ctx, e);
        });

    // Keys are the data's names, not the members': "drag" fills linearDrag.
    registry.Register<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::kinematic)
        .Field("mass", &Rigidbody::bodyMass)
        .Field("useGravity", &Rigidbody::gravity)
        .Field("drag", &Rigidbody::linearDrag)
        .Field("angularDrag", &Rigidbody::angDrag);
}

}  // namespace eng
