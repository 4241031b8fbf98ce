#pragma once
// Every call the motorbike makes into the other parts of the run, in one place: the run
// controller, the input, the road, the traffic, the follow camera and its shake, the engine sound
// and the paint. Each partner may be absent (a showcase, a test scene): the call is skipped and
// the query answers the quiet value.

#include "engine/math/Math.h"

#include <string>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class AICar;
class MotorMover;
struct TrafficSegment;

struct MotorLinks {
    // Run controller.
    static bool HasRunController();
    // Running, not paused, not held by its pop-up.
    static bool RunStepAllowed();
    static void SetSpeedOnCrash(float kmh);
    static float LensFlarePositionZ();
    static eng::Transform* LensFlareTransform();
    static void SetLightScales(float f);
    static void ResumeAfterGuide();

    // Input: steering tilt, gas and brake flags; false when there is no input.
    struct InputView {
        float tilt = 0;
        bool gas = false;
        bool brake = false;
    };
    static bool ReadInput(InputView& out);

    // Road.
    static bool InTunnel();
    static bool InTunnelShadow();

    // Traffic.
    static void StartTrafficGrowth();
    static const TrafficSegment* CurrentSegment();
    struct CarView {
        AICar* car = nullptr;
        float x = 0, z = 0, halfWidth = 1.5f, frontLength = 5, curSpeed = 0;
        bool isOnOppositeLane = false;
    };
    static bool ReadCar(eng::GameObject& object, CarView& out);
    static void DespawnCar(AICar& car);
    static void MarkCarHit(AICar& car);

    // Guide step 6 (the wheelie): whether it is the current step and unfinished.
    static bool WheelieGuidePending();
    static void CompleteWheelieGuide();

    // Parts on the bike itself.
    static void FindPartners(MotorMover& m);
    static void CameraCrashView(MotorMover& m);
    static void CameraReset(MotorMover& m);
    static float CameraInitialFarClip(MotorMover& m, float fallback);
    static void CameraSetFarClip(MotorMover& m, float f);
    static void ShakeCrash(MotorMover& m, float kmh);
    static void ShakeLanding(MotorMover& m, float angle);
    static void ShakeTarget(MotorMover& m, float speed);
    static void EngineSoundOn(MotorMover& m, bool on);
    static void EngineSoundReset(MotorMover& m);
    static void EngineSoundTunnel(MotorMover& m);
    static void Paint(MotorMover& m, const eng::Color& color);
};
