#pragma once
// On the scene's loose "Head" body: thrown forward at a crash with the camera riding on it; its
// knocks play "droping" while `canCollision` is set.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Rigidbody;
}

class MotoHeadImpact : public eng::Component {
public:
    bool canCollision = false;

    // Pushes the head with `force` at `point` (world), as a force over one fixed step.
    void Throw(const eng::Vec3& force, const eng::Vec3& point);

    // Back at rest: no sound on knocks, no motion left from a throw.
    void Rest();

    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    eng::Rigidbody* Body();
    eng::Ref<eng::Rigidbody> body;
};
