/*
 * Turns plain numbers into decisions for the bike and touches no scene object. A traffic hit goes
 * through three steps: ClassifyCarContact names the contact, ContactLossKmh prices it, and
 * PlaceAfterHit finds a spot clear of the car. ChooseHeadlight's state is the input of
 * HeadlightFor. Only TunnelFade keeps state between calls: Start sets the direction, then Step
 * must run each frame until it returns true.
 */
#include "gameplay/moto/MotorRules.h"

#include "data/GameTotal_SO.h"
#include "data/MotorDefinition.h"
#include "gameplay/moto/MotorMover.h"

#include <algorithm>
#include <cmath>

namespace motor {

Stats ComputeStats(const MotorDefinition& def, const GameTotal_SO& t, int u, float finalGearRatio) {
    const float uf = float(u);
    // Kept in this order in single precision: (u*ms_2 + ms_4 - ms_4) is not always u*ms_2 in floats.
    float L = uf * t.ms_2;
    L = L + t.ms_4;
    L = L - t.ms_4;
    L = L / t.ms_2;
    // A zero ms_2 makes the division 0/0, and the NaN must become 0 before it is cast to an index.
    if (!std::isfinite(L)) L = 0;

    Stats s;
    const float maxKmh = t.ms_3 + t.ms_1 * (def.powerBase + uf * t.ms_2) + t.ms_5 * L;
    s.maxSpeed = maxKmh * GameStateData::oneOverMsToKmhFactor;
    float acc = s.maxSpeed * finalGearRatio * t.EngineTorqueConstant * t.mSpeedTorqueCoeff / t.ma_1;
    if (!t.ma2.empty()) {
        const int last = int(t.ma2.size()) - 1;
        // Levels past the end of ma2 use its last entry. Truncation means an L of 2.9999 picks
        // entry 2, not 3.
        const int idx = std::clamp(int(std::trunc(L)), 0, last);
        acc += t.ma2[size_t(idx)];
    }
    // Three decimals, ties to even (the default rounding mode of nearbyint).
    s.maxAcceleration = float(std::nearbyint(double(acc) * 1000.0) / 1000.0);
    s.handling = t.hand_1 + t.hand_2 * (def.handlingBase + uf * t.hand_3);
    s.braking = (t.brake_1 + t.brake_2 * (def.brakingBase + uf * t.brake_3)) * GameStateData::oneOverMsToKmhFactor;
    return s;
}

CarContact ClassifyCarContact(const ContactInput& in) {
    if (in.carOpposite) return CarContact::Crash;
    const float limitKmh = in.carSpeed * GameStateData::msToKmhFactor + 50;
    const float carFront = in.carZ + in.carFrontLength;
    const float bikeFront = in.bikeZ + in.bikeFrontLength;
    // This test comes before the speed test, so a bike already past the car's front is not crashed
    // for being fast.
    if (in.bikeZ > carFront) return CarContact::PassThrough;
    const bool tooFast = in.bikeSpeedKmh > limitKmh;
    if (tooFast) return CarContact::Crash;
    // With the car's front at 5 and a bike length of 1, a bike at 4.5 reaches 5.5 and is a side
    // hit; at 3 it reaches 4 and is a rear hit.
    return carFront < bikeFront ? CarContact::SideHit : CarContact::RearHit;
}

float ContactLossKmh(CarContact c) {
    switch (c) {
        case CarContact::SideHit: return 4;
        case CarContact::RearHit: return 13;
        default: return 0;
    }
}

HitPlacement PlaceAfterHit(eng::Vec3 bike, float halfWidth, float frontLength, float carX, float carZ, float carHalfWidth,
                           float carFrontLength) {
    HitPlacement p{HitSide::Back, bike};
    if (bike.z + frontLength / 2 < carZ - carFrontLength) {
        p.side = HitSide::Back;
        // For a car at 20 with length 5 and a bike of length 1, the bike goes to 13.9, leaving a
        // gap of 0.1.
        p.position.z = carZ - carFrontLength - frontLength - 0.1f;
    } else if (bike.x > carX) {
        p.side = HitSide::Right;
        p.position.x = carX + carHalfWidth + halfWidth + 0.1f;
    } else {
        p.side = HitSide::Left;
        p.position.x = carX - carHalfWidth - halfWidth - 0.1f;
    }
    p.position.y = 0;
    return p;
}

HeadlightState ChooseHeadlight(bool horn, TimeOfDay tod, bool inTunnel) {
    const bool noon = tod == TimeOfDay::Noon;
    // Outside noon the tunnel makes no difference.
    if (!noon) return horn ? HeadlightState::LongInLight : HeadlightState::ShortInDark;
    if (inTunnel) return horn ? HeadlightState::LongInTunnel : HeadlightState::ShortInTunnel;
    return horn ? HeadlightState::LongInDark : HeadlightState::Closed;
}

HeadlightSetting HeadlightFor(HeadlightState state) {
    switch (state) {
        case HeadlightState::Closed: return {false, 0, 0};
        case HeadlightState::ShortInTunnel: return {true, 75, 60};
        case HeadlightState::ShortInDark: return {true, 70, 40};
        case HeadlightState::LongInDark: return {true, 80, 85};
        case HeadlightState::LongInTunnel:
        case HeadlightState::LongInLight: return {true, 80, 150};
    }
    return {false, 0, 0};
}

int ChooseAutoGear(const std::vector<float>& ratios, float maxEngineRpm, float w) {
    const int n = int(ratios.size());
    if (n < 4 || w <= 0) return 2;
    const float t = (maxEngineRpm - 100) / w;
    // Scans from the high gears down for the first ratio that would exceed the limit, and takes
    // the gear above it. With ratios -3, 0, 5, 4, 3, 2.5, an 11800 maximum and w 3000, t is 3.9; 4
    // at index 3 exceeds it, so gear 4 is chosen.
    for (int i = n - 2; i >= 2; --i)
        if (ratios[size_t(i)] > t) return i + 1;
    return 2;
}

void TunnelFade::Start(bool enter) {
    if (!active) k = enter ? 1.0f : 0.0f;
    entering = enter;
    active = true;
}

bool TunnelFade::Step(float speed, float dt) {
    if (!active) return false;
    k = eng::math::MoveTowards(k, entering ? 0.0f : 1.0f, eng::math::Clamp01(speed * 0.06f * dt));
    // Ends within 0.01 of the target and snaps there. At speed 40 and dt 0.02 a step is 0.048, so
    // a full fade takes 21 steps; at speed 0 it waits.
    if (entering ? k > 0.01f : k < 0.99f) return false;
    k = entering ? 0.0f : 1.0f;
    active = false;
    return true;
}

float TunnelFade::LightScale(float ratio) const {
    if (!active) return entering ? ratio : 1.0f;
    // The light stops dimming at ratio while k runs on to 0 for the far clip.
    return std::max(ratio, k);
}

float TunnelFade::FarClip(float tunnelFarClip, float initialFarClip) const {
    return tunnelFarClip + eng::math::Clamp01(k) * (initialFarClip - tunnelFarClip);
}

}  // namespace motor
