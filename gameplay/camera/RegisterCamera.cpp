/*
 * Makes the camera and shake components known to the registry under string names, with the fields
 * that data may set. Renaming a C++ member does not change its string, so the two have to be kept
 * in step by hand.
 */
#include "gameplay/camera/RegisterCamera.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/camera/CameraShake.h"
#include "gameplay/camera/MotoHeadImpact.h"
#include "gameplay/camera/MotoPlayerCamera.h"
#include "gameplay/camera/PositionShake.h"

void RegisterCamera(eng::ComponentRegistry& registry) {
    // Tuning values and parentTrans are listed; the rider, camera and head references and the
    // offsets that change during the ride are left out.
    registry.Register<MotoPlayerCamera>("MotoPlayerCamera")
        .Field("followRate", &MotoPlayerCamera::followRate)
        .Field("parentTrans", &MotoPlayerCamera::parentTrans)
        .Field("sideBias", &MotoPlayerCamera::sideBias)
        .Field("initialCamefarClipPlane", &MotoPlayerCamera::initialCamefarClipPlane)
        .Field("brakeZoom", &MotoPlayerCamera::brakeZoom)
        .Field("cccb", &MotoPlayerCamera::cccb)
        .Field("brakeZoomGain", &MotoPlayerCamera::brakeZoomGain);
    // basePosition and seed are not listed because Awake overwrites both.
    registry.Register<PositionShake>("PositionShake")
        .Field("shakeFrequency", &PositionShake::shakeFrequency)
        .Field("maxShakeDistance", &PositionShake::maxShakeDistance)
        .Field("speedToShakeFactor", &PositionShake::speedToShakeFactor)
        .Field("damping", &PositionShake::damping)
        .Field("targetSpeed", &PositionShake::targetSpeed);
    registry.Register<CameraShake>("CameraShake")
        .Field("skyCamera", &CameraShake::skyCamera)
        .Field("secondCamera", &CameraShake::secondCamera)
        .Field("targetShakeAmount", &CameraShake::targetShakeAmount)
        .Field("targetRotationAmount", &CameraShake::targetRotationAmount)
        .Field("targetFrequency", &CameraShake::targetFrequency)
        .Field("followRate", &CameraShake::followRate);
    registry.Register<MotoHeadImpact>("MotoHeadImpact").Field("canCollision", &MotoHeadImpact::canCollision);
}
