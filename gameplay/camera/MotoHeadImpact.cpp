#include "gameplay/camera/MotoHeadImpact.h"

#include "engine/physics/Rigidbody.h"

void MotoHeadImpact::Throw(const eng::Vec3&, const eng::Vec3&) {}
void MotoHeadImpact::OnCollisionEnter(const eng::Collision&) {}
eng::Rigidbody* MotoHeadImpact::Body() { return body.Get(); }
