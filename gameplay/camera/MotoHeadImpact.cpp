/*
 * Throw pushes the body, plays the sound once and lets later knocks play it too, until Rest
 * silences them and stops the body. Without a Rigidbody the push and the stop are skipped, but
 * sound and flag still work.
 */
#include "gameplay/camera/MotoHeadImpact.h"

#include "core/AudioManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

eng::Rigidbody* MotoHeadImpact::Body() {
    // Looked up on first use and kept.
    if (!body) body = GetComponent<eng::Rigidbody>();
    return body.Get();
}

void MotoHeadImpact::Throw(const eng::Vec3& force, const eng::Vec3& point) {
    if (eng::Rigidbody* rb = Body()) rb->AddForceAtPosition(force, point, eng::ForceMode::Force);
    AudioManager::Instance().PlayEffect("droping");
    canCollision = true;
}

void MotoHeadImpact::Rest() {
    canCollision = false;
    // A head left moving would carry this throw into the next one.
    if (eng::Rigidbody* rb = Body()) {
        rb->SetVelocity({0, 0, 0});
        rb->SetAngularVelocity({0, 0, 0});
    }
}

void MotoHeadImpact::OnCollisionEnter(const eng::Collision&) {
    if (canCollision) AudioManager::Instance().PlayEffect("droping");
}
