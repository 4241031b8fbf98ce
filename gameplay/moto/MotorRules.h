#pragma once
// The motorbike's rules that depend on numbers alone: the handling stats of a definition, the
// class of a traffic-car contact, the headlight for horn, time of day and tunnel, and the
// automatic gear choice, the tunnel fade. MotorMover applies them; the tests check them as tables.

#include "engine/math/Math.h"
#include "gameplay/run/GameStateData.h"

#include <vector>

struct MotorDefinition;
class GameTotal_SO;

enum class WheelieState { Preparing = 0, Charging = 1, Charged = 2, Wheeling = 3 };
enum class HitSide { Left = 0, Right = 1, Back = 2 };
enum class HeadlightState { Closed = 0, LongInLight = 1, ShortInDark = 2, LongInDark = 3, ShortInTunnel = 4, LongInTunnel = 5 };

const char* ToString(HeadlightState v);

namespace motor {

struct Stats {
    float maxSpeed = 40;         // units/s
    float maxAcceleration = 40;
    float handling = 100;
    float braking = 40;          // units/s per second
};

// u is the owned record's upgrade level (0 without a record).
Stats ComputeStats(const MotorDefinition& def, const GameTotal_SO& total, int u, float finalGearRatio);

enum class CarContact { PassThrough, SideHit, RearHit, Crash };

struct ContactInput {
    float bikeZ = 0, bikeFrontLength = 1, bikeSpeedKmh = 0;
    float carZ = 0, carFrontLength = 5, carSpeed = 0;  // carSpeed in units/s
    bool carOpposite = false;
};
CarContact ClassifyCarContact(const ContactInput& in);
// Speed lost by a hit, km/h (0 for the other classes).
float ContactLossKmh(CarContact c);

struct HitPlacement {
    HitSide side;
    eng::Vec3 position;
};
// Where the bike is put after a side or rear hit on a car at (carX, carZ).
HitPlacement PlaceAfterHit(eng::Vec3 bike, float bikeHalfWidth, float bikeFrontLength, float carX, float carZ,
                           float carHalfWidth, float carFrontLength);

HeadlightState ChooseHeadlight(bool horn, TimeOfDay timeOfDay, bool inTunnel);
struct HeadlightSetting {
    bool shown;
    float spotAngle, range;
};
HeadlightSetting HeadlightFor(HeadlightState state);

// The automatic gear for wheel revolutions w (> 10) and the ratio list; 2 when no ratio fits or
// the list is shorter than four.
int ChooseAutoGear(const std::vector<float>& ratios, float maxEngineRpm, float w);

// The scene's darkening at a tunnel: a factor k from 1 (daylight) toward 0 on entering and back on
// leaving, moving by clamp01(speed x 0.06 x dt) a frame. A flip mid-fade goes on from the k reached.
struct TunnelFade {
    float k = 1;
    bool entering = false;
    bool active = false;

    void Start(bool enter);
    // One frame; true on the frame the fade ends (k then sits at its end value).
    bool Step(float speed, float dt);
    float LightScale(float tunnelLightRatio) const;
    float FarClip(float tunnelFarClip, float initialFarClip) const;
};

}  // namespace motor
