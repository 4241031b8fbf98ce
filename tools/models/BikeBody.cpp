/*
 * Builds motorcycles, their rider and the rider's gloves as lists of coloured primitives, in a
 * space where x points right, y up and z forward, with the tyres resting on y = 0. BuildBike picks
 * one builder by kind; it lays out a Chassis, hangs wheels, fork, engine and exhaust on it, then
 * adds bodywork, lamps and the rider's contact points. Parts that turn with the handlebars go to
 * the steer lists, fixed ones to the body lists. The bike is written at scale 1 and multiplied
 * once at the end. BuildRider poses a figure from the seat, grip and peg points of a Pose.
 */
#include "tools/models/BikeBody.h"

#include <algorithm>
#include <cmath>

namespace models::bike {

namespace {

// Angles stay in degrees in the chassis, in the pose and in the rotations handed to the shapes.
// This factor is applied only where std::cos and std::sin need radians.
constexpr float kDeg = 3.14159265358979f / 180.0f;

// Vertex colours of the paint slot: the material's colour multiplies them, so white is the full
// paint and grey a darker tone of it.
constexpr const char* kPaint = "#FFFFFF";
// Multiplied into the paint, it leaves about 0.6 of each channel (0x9A / 0xFF = 154 / 255), so a
// darker panel keeps the hue of whatever colour the material has.
constexpr const char* kPaintDark = "#9A9A9A";
// From here on these are finished colours for the detail and light lists. The two paint lists get
// only the white and grey above, because a colour there would be tinted by the paint.
constexpr const char* kBlack = "#17181B";
constexpr const char* kRubber = "#1B1C1F";
constexpr const char* kSeat = "#1A1A1D";
constexpr const char* kChrome = "#D9DDE3";
constexpr const char* kSmoke = "#2C3846";
constexpr const char* kHeadlamp = "#FFF4D6";
constexpr const char* kTail = "#FF2A1F";
constexpr const char* kAmber = "#FFA21A";

// Everything a kind's builder shares: the wheels, the fork, the swingarm and the engine.
struct Chassis {
    // Lengths are in model units before v.scale; rake is in degrees from the vertical.
    float wheelbase, frontRadius, rearRadius, rake, forkLength;
    // Points are x, y, z. The pivot is where the swingarm meets the frame, and engine is the
    // centre of the crankcase box, from which the cylinders and pipes are offset.
    V3 frontAxle, rearAxle, steerHead, pivot, engine;
    V3 axis;  // up the steering axis
};

// Derives the shared points from a few measures. Each axle sits at the height of its own wheel
// radius, which puts both tyres on y = 0, and the axles lie half a wheelbase either side of z = 0,
// so a longer wheelbase grows equally to the front and the rear.
Chassis MakeChassis(float wheelbase, float frontRadius, float rearRadius, float rake, float forkLength, V3 engine) {
    Chassis c{};
    c.wheelbase = wheelbase;
    c.frontRadius = frontRadius;
    c.rearRadius = rearRadius;
    c.rake = rake;
    c.forkLength = forkLength;
    c.frontAxle = {0, frontRadius, wheelbase * 0.5f};
    c.rearAxle = {0, rearRadius, -wheelbase * 0.5f};
    // A unit vector that leans backwards as it rises. With a rake of 24 it is about (0, 0.914,
    // -0.407), so a fork of 0.72 from an axle at y 0.31, z 0.7 puts the steering head near y 0.97,
    // z 0.41.
    c.axis = {0, std::cos(rake * kDeg), -std::sin(rake * kDeg)};
    c.steerHead = Add(c.frontAxle, Mul(c.axis, forkLength));
    // Tied to the rear axle and not to the engine: the swingarm keeps its length of 0.56 along z
    // for every wheelbase, and the pivot moves back with the wheel.
    c.pivot = {0, 0.42f, c.rearAxle[2] + 0.56f};
    c.engine = engine;
    return c;
}

// Draws two legs at x = -spread and +spread, parallel to the steering axis, in the steered list so
// that they turn with the front wheel. The lower and upper arguments are tube radii.
void Fork(BikeParts& b, const Chassis& c, float spread, float lower, float upper, const char* lowerColor, const char* upperColor,
          bool upsideDown) {
    for (float s : {-1.0f, 1.0f}) {
        V3 axle = Add(c.frontAxle, {s * spread, 0, 0});
        // The two tubes of a leg share this point, 45% of the way up the fork, so a change of
        // radius or colour never opens a gap between them.
        V3 knee = Add(axle, Mul(c.axis, c.forkLength * 0.45f));
        V3 top = Add(Add(c.steerHead, {s * spread, 0, 0}), Mul(c.axis, 0.02f));
        if (upsideDown) {
            // Thin sliders at the wheel, fat tubes into the clamps.
            b.steerDetail.Push(Tube(axle, knee, lower * 0.75f, lowerColor, 8));
            // The factors reverse which tube is the thicker one: radii of 0.03 and 0.024 become
            // 0.0225 at the wheel and 0.0324 at the clamps. Callers can pass the usual measures
            // for either type of fork.
            b.steerDetail.Push(Tube(knee, top, upper * 1.35f, upperColor, 8));
        } else {
            b.steerDetail.Push(Tube(axle, knee, lower, lowerColor, 8));
            b.steerDetail.Push(Tube(knee, top, upper, upperColor, 8));
        }
    }
    // Axle nut and the two clamps.
    b.steerDetail.Push(Disc(c.frontAxle, 0.022f, spread * 2 + 0.05f, "#55585E", 6));
    // The clamps are boxes with their own rotation, so they need the rake as a pitch in degrees;
    // the negative sign leans them back like the axis.
    V3 tilt = {-c.rake, 0, 0};
    b.steerDetail.Push(RBox(c.steerHead, {spread * 2 + 0.09f, 0.04f, 0.09f}, 0.015f, "#3B3D42", tilt));
    // The lower clamp is moved down along the axis, not straight down, so that it stays centred on
    // the raked legs.
    b.steerDetail.Push(RBox(Sub(c.steerHead, Mul(c.axis, 0.15f)), {spread * 2 + 0.09f, 0.045f, 0.09f}, 0.015f, "#3B3D42", tilt));
}

// Joins the pivot to the rear axle with two arms, then adds the suspension, chain and sprocket.
// Both ends come from the chassis, so the arms meet the wheel on every kind without separate
// measures.
void Swingarm(BikeParts& b, const Chassis& c, const Variant& v, bool twinShocks) {
    for (float s : {-1.0f, 1.0f})
        b.bodyDetail.Push(Bar(Add(c.pivot, {s * 0.11f, 0, 0}), Add(c.rearAxle, {s * 0.11f, 0, 0}), 0.035f, 0.07f, 0.015f,
                              v.frame.c_str()));
    b.bodyDetail.Push(Disc(c.pivot, 0.03f, 0.28f, "#55585E", 6));
    // Twin shocks stand outside the arms at x 0.13 and are placed from the rear axle. The single
    // one stands on the centre line and is placed from the pivot.
    if (twinShocks) {
        for (float s : {-1.0f, 1.0f})
            b.bodyDetail.Push(Tube(Add(c.rearAxle, {s * 0.13f, 0.04f, 0.08f}), {s * 0.13f, c.rearAxle[1] + 0.42f, c.rearAxle[2] + 0.2f},
                                   0.03f, kChrome, 8, 0.024f));
    } else {
        b.bodyDetail.Push(Tube(Add(c.pivot, {0, 0.04f, -0.16f}), Add(c.pivot, {0, 0.34f, -0.02f}), 0.035f, "#E0B324", 8));
    }
    // Chain on the left, sprocket at the rear hub.
    b.bodyDetail.Push(Bar(Add(c.pivot, {-0.14f, 0.03f, 0.04f}), Add(c.rearAxle, {-0.14f, 0.06f, 0}), 0.015f, 0.03f, 0, "#2E2F33"));
    // Centred at x -0.135, next to the chain's -0.14, so the two must be moved together.
    b.bodyDetail.Push(Disc(Add(c.rearAxle, {-0.135f, 0, 0}), 0.1f, 0.012f, "#3A3C41", 12));
}

// Places everything as an offset from the engine point, so a builder moves the whole motor by
// changing one argument of MakeChassis. ExhaustPipes starts from the same point; a cylinder moved
// here needs its pipe's start moved there.
void Engine(BikeParts& b, const Chassis& c, const Variant& v) {
    const V3 e = c.engine;
    const char* cases = "#3C3E44";
    switch (v.engine) {
        case EngineType::Single:
            b.bodyDetail.Push(RBox(e, {0.24f, 0.22f, 0.30f}, 0.05f, cases));
            b.bodyDetail.Push(Bar(Add(e, {0, 0.08f, 0.05f}), Add(e, {0, 0.32f, 0.12f}), 0.15f, 0.15f, 0.03f, v.metal.c_str()));
            b.bodyDetail.Push(RBox(Add(e, {0, 0.33f, 0.12f}), {0.13f, 0.06f, 0.14f}, 0.025f, kBlack, {-15, 0, 0}));
            b.bodyDetail.Push(Disc(Add(e, {0.13f, -0.02f, -0.02f}), 0.09f, 0.03f, v.metal.c_str(), 8));
            break;
        case EngineType::Twin:
            b.bodyDetail.Push(RBox(e, {0.32f, 0.22f, 0.34f}, 0.05f, cases));
            b.bodyDetail.Push(Bar(Add(e, {0, 0.08f, 0.06f}), Add(e, {0, 0.30f, 0.15f}), 0.28f, 0.15f, 0.03f, v.metal.c_str()));
            b.bodyDetail.Push(RBox(Add(e, {0, 0.31f, 0.16f}), {0.26f, 0.06f, 0.14f}, 0.025f, kBlack, {-20, 0, 0}));
            for (float s : {-1.0f, 1.0f}) b.bodyDetail.Push(Disc(Add(e, {s * 0.17f, -0.02f, -0.02f}), 0.08f, 0.03f, v.metal.c_str(), 8));
            break;
        case EngineType::Four:
            b.bodyDetail.Push(RBox(e, {0.40f, 0.22f, 0.36f}, 0.05f, cases));
            b.bodyDetail.Push(Bar(Add(e, {0, 0.08f, 0.06f}), Add(e, {0, 0.30f, 0.16f}), 0.38f, 0.16f, 0.03f, v.metal.c_str()));
            b.bodyDetail.Push(RBox(Add(e, {0, 0.31f, 0.17f}), {0.34f, 0.06f, 0.15f}, 0.025f, kBlack, {-22, 0, 0}));
            for (float s : {-1.0f, 1.0f}) b.bodyDetail.Push(Disc(Add(e, {s * 0.21f, -0.02f, -0.02f}), 0.085f, 0.03f, v.metal.c_str(), 6));
            // Four headers down the front.
            for (float x : {-0.12f, -0.04f, 0.04f, 0.12f})
                b.bodyDetail.Push(Tube(Add(e, {x, 0.16f, 0.22f}), Add(e, {x * 0.6f, -0.16f, 0.16f}), 0.018f, v.metal.c_str(), 4));
            break;
        case EngineType::VTwin:
            b.bodyDetail.Push(RBox(e, {0.26f, 0.24f, 0.34f}, 0.06f, v.metal.c_str()));
            // The front cylinder uses dir 1 and the rear one -1, which mirrors both the offset
            // along z and the tilt of the head.
            for (float dir : {1.0f, -1.0f}) {
                V3 base = Add(e, {0, 0.08f, dir * 0.05f});
                V3 head = Add(e, {0, 0.36f, dir * 0.24f});
                b.bodyDetail.Push(Bar(base, head, 0.15f, 0.15f, 0.02f, "#5A5D63"));
                // Cooling fins read as light rings.
                for (float t : {0.6f}) {
                    // A point 60% up the barrel: y goes from 0.08 to 0.36, so the ring sits at
                    // 0.08 + 0.6 * 0.28 = 0.248 above the engine point. The bar below runs 0.008
                    // to each side of it along the barrel, which makes a thin plate square to the
                    // cylinder, 0.02 proud of its sides.
                    V3 at = Add(base, Mul(Sub(head, base), t));
                    b.bodyDetail.Push(Bar(Sub(at, Mul(Normal(Sub(head, base)), 0.008f)), Add(at, Mul(Normal(Sub(head, base)), 0.008f)),
                                          0.19f, 0.19f, 0.0f, kChrome));
                }
                // 35 degrees follows the lean of the barrel, which rises 0.28 while moving 0.19
                // along z, about 34 degrees. Changing base or head calls for a new angle here.
                b.bodyDetail.Push(RBox(head, {0.17f, 0.07f, 0.17f}, 0.03f, kChrome, {dir * 35, 0, 0}));
            }
            b.bodyDetail.Push(Disc(Add(e, {0.16f, 0.26f, 0.0f}), 0.09f, 0.05f, kChrome, 12));
            break;
    }
}

// Each case chains tubes by repeating the end point of one as the start of the next, so both
// copies have to be edited together. Starts are offsets from the engine, but several ends are
// fixed points beside or under the tail: moving the engine stretches the pipe between them and
// leaves the silencer where it was.
void ExhaustPipes(BikeParts& b, const Chassis& c, const Variant& v) {
    const V3 e = c.engine;
    const char* m = v.metal.c_str();
    // A silencer with a narrower black tip. The tip continues 0.02 past the end in the direction
    // of the can itself, so it lines up at any slope.
    auto can = [&](V3 from, V3 to, float r) {
        b.bodyDetail.Push(Tube(from, to, r, m, 8));
        b.bodyDetail.Push(Tube(to, Add(to, Mul(Normal(Sub(to, from)), 0.02f)), r * 0.7f, kBlack, 8));
    };
    switch (v.exhaust) {
        case Exhaust::SideLow:
            b.bodyDetail.Push(Tube(Add(e, {0.04f, 0.1f, 0.22f}), Add(e, {0.06f, -0.17f, 0.1f}), 0.025f, m, 6));
            b.bodyDetail.Push(Tube(Add(e, {0.06f, -0.17f, 0.1f}), {0.15f, e[1] - 0.13f, e[2] - 0.32f}, 0.03f, m, 6));
            can({0.16f, e[1] - 0.13f, e[2] - 0.32f}, {0.19f, e[1] - 0.02f, e[2] - 0.72f}, 0.062f);
            break;
        case Exhaust::SideHigh:
            b.bodyDetail.Push(Tube(Add(e, {0.05f, -0.15f, 0.12f}), {0.14f, 0.36f, -0.2f}, 0.03f, m, 6));
            can({0.15f, 0.38f, -0.22f}, {0.2f, 0.66f, -0.62f}, 0.06f);
            break;
        case Exhaust::UnderSeat:
            b.bodyDetail.Push(Tube(Add(e, {0, -0.16f, 0.1f}), {0, 0.3f, -0.12f}, 0.035f, m, 6));
            b.bodyDetail.Push(Tube({0, 0.3f, -0.12f}, {0, 0.66f, -0.5f}, 0.035f, m, 6));
            b.bodyDetail.Push(RBox({0, 0.76f, -0.66f}, {0.22f, 0.1f, 0.28f}, 0.04f, m, {14, 0, 0}));
            for (float s : {-1.0f, 1.0f}) can({s * 0.06f, 0.79f, -0.74f}, {s * 0.06f, 0.82f, -0.84f}, 0.03f);
            break;
        case Exhaust::TwinLow:
            // k is 0 for the front cylinder's pipe and 1 for the rear one. It moves the port from
            // z +0.22 to -0.2 and raises the end from 0.05 below the engine point to 0.05 above
            // it, so the two pipes run one over the other on the right.
            for (float k : {0.0f, 1.0f}) {
                V3 port = Add(e, {0.08f, 0.3f - k * 0.02f, k > 0 ? -0.2f : 0.22f});
                V3 bend = {0.15f, e[1] - 0.08f + k * 0.09f, e[2] + 0.02f - k * 0.18f};
                b.bodyDetail.Push(Tube(port, bend, 0.036f, kChrome, 8));
                V3 end = {0.19f, e[1] - 0.05f + k * 0.1f, -0.95f};
                b.bodyDetail.Push(Tube(bend, end, 0.038f, kChrome, 8, 0.044f));
                b.bodyDetail.Push(Tube(end, Add(end, {0, 0, -0.015f}), 0.03f, kBlack, 8));
            }
            break;
        case Exhaust::Megaphone:
            for (float s : {-1.0f, 1.0f}) {
                b.bodyDetail.Push(Tube(Add(e, {s * 0.08f, 0.12f, 0.22f}), Add(e, {s * 0.11f, -0.15f, 0.12f}), 0.025f, m, 6));
                b.bodyDetail.Push(Tube(Add(e, {s * 0.11f, -0.15f, 0.12f}), {s * 0.15f, e[1] - 0.16f, e[2] - 0.3f}, 0.03f, m, 6));
                // The last argument is the radius at the far end: the pipe widens from 0.032 to
                // 0.062. The black plug after it, at 0.05, is narrower than the mouth and leaves a
                // metal rim round it.
                b.bodyDetail.Push(Tube({s * 0.15f, e[1] - 0.16f, e[2] - 0.3f}, {s * 0.18f, e[1] - 0.02f, -0.82f}, 0.032f, m, 8, 0.062f));
                b.bodyDetail.Push(Tube({s * 0.18f, e[1] - 0.02f, -0.82f}, {s * 0.182f, e[1] - 0.016f, -0.835f}, 0.05f, kBlack, 8));
            }
            break;
        case Exhaust::HighUnderTail:
            b.bodyDetail.Push(Tube(Add(e, {0.03f, 0.3f, 0.14f}), Add(e, {0.12f, -0.04f, 0.2f}), 0.028f, m, 6));
            b.bodyDetail.Push(Tube(Add(e, {0.12f, -0.04f, 0.2f}), {0.14f, 0.56f, -0.16f}, 0.03f, m, 6));
            can({0.14f, 0.6f, -0.22f}, {0.15f, 0.82f, -0.62f}, 0.056f);
            break;
    }
}

// A straight handlebar on risers, or two clip-ons under the clamp.
void Handlebar(BikeParts& b, const Chassis& c, V3 grip, bool clipOns) {
    // Callers give the right grip, with a positive x, and the left one is mirrored from it. The
    // sign tests on g[0] below depend on that.
    V3 left = Flip(grip);
    if (clipOns) {
        for (V3 g : {grip, left}) {
            float s = g[0] > 0 ? 1.0f : -1.0f;
            V3 root = Add(c.steerHead, {s * 0.09f, -0.045f, 0});
            b.steerDetail.Push(Tube(root, g, 0.014f, kBlack, 6));
        }
    } else {
        // The middle of the bar lies a little below and ahead of the grips. The two halves start
        // at x -0.04 and +0.04 on top of the risers, and the short tube after the loop closes the
        // gap between them.
        V3 mid = {0, grip[1] - 0.02f, grip[2] + 0.03f};
        for (float s : {-1.0f, 1.0f}) {
            b.steerDetail.Push(Tube(Add(c.steerHead, {s * 0.04f, 0.02f, 0}), Add(mid, {s * 0.04f, 0, 0}), 0.016f, kBlack, 6));
            V3 g = s > 0 ? grip : left;
            b.steerDetail.Push(Tube(Add(mid, {s * 0.04f, 0, 0}), g, 0.015f, "#2F3136", 6));
        }
        b.steerDetail.Push(Tube(Add(mid, {-0.04f, 0, 0}), Add(mid, {0.04f, 0, 0}), 0.016f, "#2F3136", 6));
    }
    // Levers in front of both grips.
    for (V3 g : {grip, left}) {
        // The sign makes each lever run from the inner side of its grip to the outer side,
        // drifting forward from 0.035 to 0.07.
        float s = g[0] > 0 ? 1.0f : -1.0f;
        b.steerDetail.Push(Bar(Add(g, {-s * 0.06f, 0.0f, 0.035f}), Add(g, {s * 0.06f, -0.01f, 0.07f}), 0.012f, 0.015f, 0, "#8E9299"));
    }
}

// Takes root and head for the right side and mirrors them. onSteer picks the list: true for
// mirrors on the handlebar, which turn with it, false for mirrors on a fairing, which stay with
// the body.
void Mirrors(BikeParts& b, V3 root, V3 head, bool onSteer) {
    Parts& p = onSteer ? b.steerDetail : b.bodyDetail;
    for (float s : {-1.0f, 1.0f}) {
        V3 r = {s * root[0], root[1], root[2]};
        V3 h = {s * head[0], head[1], head[2]};
        p.Push(Tube(r, h, 0.008f, kBlack, 5));
        p.Push(RBox(h, {0.1f, 0.055f, 0.03f}, 0.015f, kBlack));
    }
}

// Both points are for the right side; x is mirrored for the left. The lamps go to the lights list
// and not to the body's detail.
void Indicators(BikeParts& b, V3 front, V3 rear) {
    for (float s : {-1.0f, 1.0f}) {
        b.lights.Push(RBox({s * front[0], front[1], front[2]}, {0.04f, 0.025f, 0.04f}, 0.01f, kAmber));
        b.lights.Push(RBox({s * rear[0], rear[1], rear[2]}, {0.04f, 0.025f, 0.04f}, 0.01f, kAmber));
    }
}

// The bracket ends at the second point, and the plate hangs from there, its centre 0.04 lower.
void Plate(BikeParts& b, V3 from, V3 at) {
    b.bodyDetail.Push(Bar(from, at, 0.03f, 0.02f, 0, kBlack));
    b.bodyDetail.Push(Box(Add(at, {0, -0.04f, -0.01f}), {0.18f, 0.11f, 0.01f}, "#E6E6E2", {-10, 0, 0}));
}

// Style, rim and caliper colours come from the variant, while the builder decides size and brake
// discs. The radius has to equal the one given to MakeChassis, since that one sets the axle
// height; a different value would lift the tyre off the ground or sink it.
WheelLook Look(const Variant& v, float radius, float width, int discs, float side) {
    WheelLook w;
    w.radius = radius;
    w.width = width;
    w.style = v.wheels;
    w.rim = v.rimColor;
    w.caliper = v.caliper;
    w.discs = discs;
    w.discSide = side;
    return w;
}

// What the rest of the bike (rider pose, camera, steering) reads of the frame it is built on.
void TakeChassis(BikeParts& b, const Chassis& c) {
    // These are still at scale 1. BuildBike multiplies the lengths later and leaves the rake,
    // which is an angle.
    b.wheelbase = c.wheelbase;
    b.rearRadius = c.rearRadius;
    b.rake = c.rake;
    b.steerHead = c.steerHead;
}

// Tank, seat and nose stand at fixed coordinates, while wheels, fork, frame and grips follow the
// chassis. A stretch of 0.1 therefore moves the front axle from z 0.7 to 0.75 and the rear one
// back as far, and the bodywork stays in place. The other builders mix fixed and chassis points in
// the same way.
void Sport(BikeParts& b, const Variant& v) {
    Chassis c = MakeChassis(1.4f + v.stretch, 0.31f, 0.31f, 24, 0.72f, {0, 0.5f, 0.12f});
    const V3 h = c.steerHead;
    Wheel(b.steerDetail, c.frontAxle, Look(v, 0.31f, 0.12f, 2, 1));
    Wheel(b.bodyDetail, c.rearAxle, Look(v, 0.31f, 0.18f, 1, 1));
    Fork(b, c, 0.085f, 0.03f, 0.024f, "#1E1F22", "#D4A72C", true);
    Swingarm(b, c, v, false);
    Engine(b, c, v);
    ExhaustPipes(b, c, v);
    for (float s : {-1.0f, 1.0f})
        b.bodyDetail.Push(Bar(Add(h, {s * 0.15f, -0.12f, -0.04f}), Add(c.pivot, {s * 0.15f, 0.14f, 0.02f}), 0.04f, 0.1f, 0.015f, v.frame.c_str()));

    // One width for the tank and its decal, so that they change together: a tank factor of 1.2
    // gives 0.48 here and a decal 0.336 wide.
    const float tw = 0.4f * v.tank;
    b.bodyPaint.Push(RBox({0, 0.95f, 0.1f}, {tw, 0.24f, 0.46f}, 0.1f, kPaint, {-10, 0, 0}, 2));
    b.bodyDetail.Push(Cylinder({0, 1.07f, 0.2f}, 0.035f, 0.02f, "#8E9299", "y", 8));
    // Nose, its tip and the side panels over the engine.
    b.bodyPaint.Push(RBox({0, 0.86f, 0.58f}, {0.38f, 0.34f, 0.36f}, 0.12f, kPaint, {-25, 0, 0}));
    // Side panels swept back from the nose and leaning in at the top.
    for (float s : {-1.0f, 1.0f}) {
        b.bodyPaint.Push(RBox({s * 0.19f, 0.6f, 0.32f}, {0.06f, 0.34f, 0.6f}, 0.04f, v.stripe ? kPaintDark : kPaint, {-22, 0, s * 8}));
        if (v.stripe) b.bodyDetail.Push(Box({s * 0.224f, 0.63f, 0.33f}, {0.004f, 0.05f, 0.52f}, "#F2F2F2", {-22, 0, s * 8}));
    }
    b.bodyDetail.Push(Box({0, 0.32f, 0.18f}, {0.3f, 0.1f, 0.5f}, "#1E1F22", {6, 0, 0}));
    // The taller screen goes from 0.22 to 0.275 while its centre rises by only 0.005, so it grows
    // almost equally at both edges and its foot stays down in the nose.
    const float screen = v.fairing ? 1.25f : 1.0f;
    b.bodyDetail.Push(RBox({0, 1.06f + 0.02f * (screen - 1), 0.48f}, {0.3f, 0.22f * screen, 0.02f}, 0.01f, kSmoke, {-42, 0, 0}));
    Mirrors(b, {0.17f, 0.98f, 0.5f}, {0.25f, 1.02f, 0.5f}, false);
    b.bodyDetail.Push(RBox({0, 0.87f, -0.3f}, {0.26f, 0.06f, 0.34f}, 0.025f, kSeat, {8, 0, 0}));
    b.bodyPaint.Push(RBox({0, 0.93f, -0.62f}, {0.24f, 0.16f, 0.46f}, 0.06f, kPaint, {14, 0, 0}));
    if (v.stripe) b.bodyDetail.Push(Box({0, 1.012f, -0.6f}, {0.05f, 0.004f, 0.4f}, "#F2F2F2", {14, 0, 0}));
    Plate(b, {0, 0.86f, -0.76f}, {0, 0.66f, -0.86f});

    b.lights.Push(RBox({0, 0.97f, -0.86f}, {0.14f, 0.04f, 0.02f}, 0.008f, kTail, {14, 0, 0}));
    for (float s : {-1.0f, 1.0f}) b.lights.Push(RBox({s * 0.085f, 0.85f, 0.775f}, {0.1f, 0.05f, 0.02f}, 0.01f, kHeadlamp, {-25, 0, 0}));
    Indicators(b, {0.25f, 1.0f, 0.53f}, {0.1f, 0.84f, -0.82f});
    // The inner radius of 0.335 leaves 0.025 over the 0.31 tyre and has to grow with it. The
    // fender is in the steered list because it must turn with the wheel it covers.
    b.steerPaint.Push(Ring(c.frontAxle, 0.335f, 0.35f, 0.14f, kPaint, 7, 50, 140));

    // Measured from the steering head, so the grips follow rake, fork length and stretch. The same
    // point goes to Handlebar and to the pose, which keeps the rider's hands on the bars.
    const V3 grip = {0.3f, h[1] - 0.08f, h[2] - 0.1f};
    Handlebar(b, c, grip, true);
    // In order: seat, right grip, right peg and the forward lean of the torso in degrees.
    // BuildRider mirrors the grip and the peg for the left side.
    b.pose = {{0, 0.88f, -0.28f}, grip, {0.17f, 0.42f, -0.34f}, 60};
    TakeChassis(b, c);
    b.headlight = {0, 0.86f, 0.8f};
    b.decalCenter = {0, 1.07f, 0.03f};
    b.decalSize = {tw * 0.7f, 0.28f, 0.16f};
    b.halfWidth = 0.32f;
    // Half the wheelbase only reaches the axle; the extra 0.38 takes in the 0.31 tyre and a margin
    // of 0.07.
    b.halfLength = c.wheelbase * 0.5f + 0.38f;
}

// An upright machine with no bodywork round the engine. The frame is in plain view, so its tubes
// are laid out point by point, and the mirrors stand on the handlebar for want of a fairing.
void Naked(BikeParts& b, const Variant& v) {
    Chassis c = MakeChassis(1.42f + v.stretch, 0.3f, 0.31f, 25, 0.74f, {0, 0.48f, 0.1f});
    const V3 h = c.steerHead;
    Wheel(b.steerDetail, c.frontAxle, Look(v, 0.3f, 0.12f, 2, 1));
    Wheel(b.bodyDetail, c.rearAxle, Look(v, 0.31f, 0.17f, 1, 1));
    Fork(b, c, 0.085f, 0.03f, 0.024f, "#2A2B2F", "#C9CDD4", false);
    Swingarm(b, c, v, false);
    Engine(b, c, v);
    ExhaustPipes(b, c, v);
    // A trellis frame of straight tubes.
    const char* f = v.frame.c_str();
    // The four named points are shared by several tubes, which keeps the joints closed. The brace
    // runs from the middle of the upper tube down to the end of the lower one and makes the
    // triangles; the front ends follow the steering head and the rear ends are fixed.
    for (float s : {-1.0f, 1.0f}) {
        V3 upperA = {s * 0.12f, h[1] - 0.05f, h[2] - 0.05f}, upperB = {s * 0.14f, 0.8f, -0.2f};
        V3 lowerA = {s * 0.1f, h[1] - 0.2f, h[2] - 0.02f}, lowerB = {s * 0.14f, 0.52f, -0.1f};
        b.bodyDetail.Push(Tube(upperA, upperB, 0.02f, f, 6));
        b.bodyDetail.Push(Tube(lowerA, lowerB, 0.02f, f, 6));
        b.bodyDetail.Push(Tube(Mid(upperA, upperB), lowerB, 0.016f, f, 6));
        b.bodyDetail.Push(Tube(upperB, Add(c.pivot, {s * 0.14f, 0.06f, 0}), 0.02f, f, 6));
        b.bodyDetail.Push(Tube(upperB, {s * 0.1f, 0.86f, -0.62f}, 0.014f, f, 6));
    }
    const float tw = 0.44f * v.tank;
    b.bodyPaint.Push(RBox({0, 0.98f, 0.1f}, {tw, 0.26f, 0.48f}, 0.11f, kPaint, {-12, 0, 0}, 2));
    // The panels are placed from the tank's width, so they stay against its sides for any tank
    // factor. At 0.44 their centres are at 0.2 and their outer faces at 0.225, just outside the
    // tank's 0.22.
    for (float s : {-1.0f, 1.0f})
        b.bodyPaint.Push(RBox({s * (tw * 0.5f - 0.02f), 0.86f, 0.3f}, {0.05f, 0.18f, 0.22f}, 0.02f, v.stripe ? kPaintDark : kPaint, {-20, 0, 0}));
    if (v.stripe) b.bodyDetail.Push(Box({0, 1.115f, 0.1f}, {0.07f, 0.004f, 0.42f}, "#F2F2F2", {-12, 0, 0}));
    b.bodyDetail.Push(Cylinder({0, 1.12f, 0.2f}, 0.035f, 0.02f, "#8E9299", "y", 8));
    b.bodyDetail.Push(RBox({0, 0.64f, 0.38f}, {0.36f, 0.26f, 0.04f}, 0.01f, "#222326", {-15, 0, 0}));
    b.bodyDetail.Push(RBox({0, 0.87f, -0.3f}, {0.28f, 0.08f, 0.42f}, 0.03f, kSeat, {5, 0, 0}));
    b.bodyPaint.Push(RBox({0, 0.89f, -0.6f}, {0.2f, 0.1f, 0.3f}, 0.04f, kPaint, {12, 0, 0}));
    b.bodyDetail.Push(Ring(c.rearAxle, 0.33f, 0.345f, 0.18f, kBlack, 5, 35, 95));
    Plate(b, {0, 0.84f, -0.72f}, {0, 0.64f, -0.84f});
    // Round headlight ahead of the clamps, a small fly screen over it.
    b.bodyDetail.Push(Cylinder({0, 0.97f, 0.62f}, 0.095f, 0.11f, "#2A2B2F", "z", 8));
    b.bodyDetail.Push(RBox({0, 1.1f, 0.6f}, {0.2f, 0.12f, 0.015f}, 0.01f, kSmoke, {-30, 0, 0}));
    // The housing ends at z 0.62 + 0.055 = 0.675 and the lens starts at 0.674, so it is seated in
    // the front without a gap. Move both together, along with b.headlight, which lies just ahead
    // of the lens.
    b.lights.Push(Cylinder({0, 0.97f, 0.68f}, 0.08f, 0.012f, kHeadlamp, "z", 8));
    b.lights.Push(RBox({0, 0.92f, -0.76f}, {0.12f, 0.04f, 0.02f}, 0.008f, kTail, {12, 0, 0}));
    Indicators(b, {0.14f, 0.93f, 0.6f}, {0.1f, 0.8f, -0.8f});
    b.steerPaint.Push(Ring(c.frontAxle, 0.325f, 0.34f, 0.14f, kPaint, 7, 45, 150));

    const V3 grip = {0.36f, h[1] + 0.07f, h[2] - 0.12f};
    Handlebar(b, c, grip, false);
    Mirrors(b, {0.26f, grip[1] + 0.01f, grip[2] + 0.02f}, {0.3f, grip[1] + 0.17f, grip[2] - 0.02f}, true);
    b.pose = {{0, 0.91f, -0.26f}, grip, {0.18f, 0.37f, -0.24f}, 24};
    TakeChassis(b, c);
    b.headlight = {0, 0.97f, 0.7f};
    b.decalCenter = {0, 1.11f, 0.03f};
    b.decalSize = {tw * 0.7f, 0.28f, 0.16f};
    b.halfWidth = 0.38f;
    b.halfLength = c.wheelbase * 0.5f + 0.36f;
}

// Long and low, with the grips at a fixed point and bars of its own shape, so it does not call
// Handlebar. The front wheel is larger than the rear one, and each axle height follows its own
// radius.
void Cruiser(BikeParts& b, const Variant& v) {
    Chassis c = MakeChassis(1.62f + v.stretch, 0.34f, 0.32f, 32, 0.8f, {0, 0.46f, 0.04f});
    const V3 h = c.steerHead;
    Wheel(b.steerDetail, c.frontAxle, Look(v, 0.34f, 0.13f, 1, -1));
    Wheel(b.bodyDetail, c.rearAxle, Look(v, 0.32f, 0.22f, 1, 1));
    Fork(b, c, 0.1f, 0.042f, 0.028f, kChrome, kChrome, false);
    Swingarm(b, c, v, true);
    Engine(b, c, v);
    ExhaustPipes(b, c, v);
    const char* f = v.frame.c_str();
    b.bodyDetail.Push(Tube(Add(h, {0, -0.04f, -0.04f}), {0, 0.78f, -0.4f}, 0.035f, f, 8));
    for (float s : {-1.0f, 1.0f}) {
        b.bodyDetail.Push(Tube(Add(h, {s * 0.05f, -0.16f, 0}), {s * 0.1f, 0.22f, 0.28f}, 0.022f, f, 6));
        b.bodyDetail.Push(Tube({s * 0.12f, 0.23f, -0.26f}, {s * 0.12f, 0.72f, -0.42f}, 0.022f, f, 6));
    }
    const float tw = 0.42f * v.tank;
    b.bodyPaint.Push(RBox({0, 0.9f, 0.12f}, {tw, 0.24f, 0.56f}, 0.12f, kPaint, {-8, 0, 0}, 2));
    b.bodyDetail.Push(Box({0, 1.022f, 0.1f}, {0.08f, 0.01f, 0.36f}, kChrome, {-8, 0, 0}));
    // The strip is centred 0.001 outside the tank's side, so part of it is sunk in and 0.003
    // stands proud. That keeps the two surfaces out of the same plane, where they would flicker.
    if (v.stripe)
        for (float s : {-1.0f, 1.0f}) b.bodyDetail.Push(Box({s * (tw * 0.5f + 0.001f), 0.9f, 0.12f}, {0.004f, 0.05f, 0.4f}, "#F2F2F2", {-8, 0, 0}));
    b.bodyDetail.Push(RBox({0, 0.72f, -0.28f}, {0.36f, 0.08f, 0.36f}, 0.035f, "#2A1E17", {-4, 0, 0}));
    b.bodyPaint.Push(Ring(c.rearAxle, 0.35f, 0.372f, 0.26f, kPaint, 9, -15, 125));
    b.steerPaint.Push(Ring(c.frontAxle, 0.365f, 0.385f, 0.17f, kPaint, 8, 25, 160));
    // Big round lamp in a chrome bucket, a pair of passing lamps below.
    b.bodyDetail.Push(Cylinder({0, 0.96f, 0.64f}, 0.12f, 0.14f, kChrome, "z", 8));
    b.lights.Push(Cylinder({0, 0.96f, 0.715f}, 0.1f, 0.012f, kHeadlamp, "z", 8));
    for (float s : {-1.0f, 1.0f}) {
        b.bodyDetail.Push(Cylinder({s * 0.17f, 0.82f, 0.66f}, 0.05f, 0.07f, kChrome, "z", 6));
        b.lights.Push(Box({s * 0.17f, 0.82f, 0.697f}, {0.06f, 0.06f, 0.01f}, kHeadlamp));
    }
    b.lights.Push(RBox({0, 0.72f, -0.98f}, {0.1f, 0.05f, 0.03f}, 0.01f, kTail, {-40, 0, 0}));
    Indicators(b, {0.24f, 0.92f, 0.6f}, {0.16f, 0.66f, -0.92f});
    // Forward footpegs on their mounts.
    for (float s : {-1.0f, 1.0f}) b.bodyDetail.Push(Tube({s * 0.12f, 0.3f, 0.32f}, {s * 0.28f, 0.32f, 0.36f}, 0.02f, kChrome, 6));

    // Fixed, unlike the grips of the other kinds: stretch moves the risers with the steering head,
    // and the middle tubes of the bars take up the difference.
    const V3 grip = {0.34f, 1.12f, 0.14f};
    // Pull-back bars: up from the risers, then back to the grips.
    for (float s : {-1.0f, 1.0f}) {
        V3 riser = Add(h, {s * 0.06f, 0.1f, 0.02f});
        V3 bend = {s * 0.26f, 1.15f, 0.26f};
        b.steerDetail.Push(Tube(Add(h, {s * 0.06f, 0, 0}), riser, 0.018f, kChrome, 6));
        b.steerDetail.Push(Tube(riser, bend, 0.016f, kChrome, 6));
        b.steerDetail.Push(Tube(bend, s > 0 ? grip : Flip(grip), 0.016f, kChrome, 6));
        V3 g = s > 0 ? grip : Flip(grip);
        // The same lever that Handlebar adds, repeated here because this builder draws its own
        // bars. A change to one should be made to both.
        b.steerDetail.Push(Bar(Add(g, {-s * 0.06f, 0, 0.035f}), Add(g, {s * 0.06f, -0.01f, 0.07f}), 0.012f, 0.015f, 0, "#8E9299"));
    }
    Mirrors(b, {0.22f, 1.15f, 0.24f}, {0.28f, 1.32f, 0.2f}, true);
    // The pegs lie ahead of the seat and the lean is negative, so the rider sits back with the
    // legs forward. The peg point lies by the outer ends of the mounts above; move them together.
    b.pose = {{0, 0.76f, -0.24f}, grip, {0.27f, 0.34f, 0.36f}, -4};
    TakeChassis(b, c);
    b.headlight = {0, 0.96f, 0.73f};
    b.decalCenter = {0, 1.02f, 0.16f};
    b.decalSize = {tw * 0.7f, 0.5f, 0.16f};
    b.halfWidth = 0.4f;
    b.halfLength = c.wheelbase * 0.5f + 0.42f;
}

// Tall and narrow: the 0.9 fork puts the steering head at about y 1.1, and seat and grips are set
// high to match. The long seat runs from the tank almost to the tail.
void Supermoto(BikeParts& b, const Variant& v) {
    Chassis c = MakeChassis(1.48f + v.stretch, 0.3f, 0.3f, 27, 0.9f, {0, 0.5f, 0.08f});
    const V3 h = c.steerHead;
    Wheel(b.steerDetail, c.frontAxle, Look(v, 0.3f, 0.12f, 1, -1));
    Wheel(b.bodyDetail, c.rearAxle, Look(v, 0.3f, 0.15f, 1, 1));
    Fork(b, c, 0.085f, 0.032f, 0.024f, "#1E1F22", "#D4A72C", true);
    Swingarm(b, c, v, false);
    Engine(b, c, v);
    ExhaustPipes(b, c, v);
    const char* f = v.frame.c_str();
    for (float s : {-1.0f, 1.0f}) {
        b.bodyDetail.Push(Bar(Add(h, {s * 0.08f, -0.08f, -0.04f}), {s * 0.12f, 0.64f, -0.15f}, 0.03f, 0.06f, 0.01f, f));
        b.bodyDetail.Push(Tube({s * 0.12f, 0.64f, -0.15f}, Add(c.pivot, {s * 0.12f, 0, 0}), 0.02f, f, 6));
        b.bodyDetail.Push(Tube({s * 0.12f, 0.66f, -0.15f}, {s * 0.08f, 0.94f, -0.7f}, 0.015f, f, 6));
    }
    b.bodyDetail.Push(Tube(Add(h, {0, -0.16f, 0}), {0, 0.32f, 0.22f}, 0.022f, f, 6));
    const float tw = 0.3f * v.tank;
    b.bodyPaint.Push(RBox({0, 1.0f, 0.08f}, {tw, 0.18f, 0.34f}, 0.07f, kPaint, {-10, 0, 0}, 2));
    for (float s : {-1.0f, 1.0f}) {
        b.bodyPaint.Push(RBox({s * 0.17f, 0.88f, 0.2f}, {0.04f, 0.26f, 0.34f}, 0.02f, kPaint, {-22, 0, 0}));
        b.bodyDetail.Push(RBox({s * 0.14f, 0.86f, -0.42f}, {0.03f, 0.18f, 0.3f}, 0.02f, "#F2F2F2", {8, 0, 0}));
        // The stripe is black because the panels keep the full paint colour here. It starts at x
        // 0.19, exactly on the panel's outer face, and has the panel's pitch so that it lies flat
        // along it.
        if (v.stripe) b.bodyDetail.Push(Box({s * 0.192f, 0.9f, 0.2f}, {0.004f, 0.05f, 0.3f}, kBlack, {-22, 0, 0}));
    }
    b.bodyDetail.Push(RBox({0, 1.02f, -0.26f}, {0.22f, 0.07f, 0.76f}, 0.03f, kSeat, {2, 0, 0}));
    b.bodyPaint.Push(RBox({0, 0.99f, -0.78f}, {0.18f, 0.04f, 0.42f}, 0.015f, kPaint, {12, 0, 0}));
    // The number-board mask with its small lamp, the high fender under it.
    b.bodyPaint.Push(RBox({0, 1.0f, 0.52f}, {0.22f, 0.24f, 0.05f}, 0.03f, kPaint, {-25, 0, 0}));
    b.lights.Push(RBox({0, 0.97f, 0.555f}, {0.09f, 0.06f, 0.012f}, 0.01f, kHeadlamp, {-25, 0, 0}));
    // This fender hangs from the fork and not round the tyre. Starting 0.2 down the steering axis
    // keeps it under the clamps when the rake or the fork length changes.
    b.steerPaint.Push(RBox(Add(Sub(h, Mul(c.axis, 0.2f)), {0, -0.02f, 0.1f}), {0.15f, 0.035f, 0.5f}, 0.015f, kPaint, {-6, 0, 0}));
    b.lights.Push(RBox({0, 0.955f, -0.98f}, {0.08f, 0.03f, 0.02f}, 0.008f, kTail, {12, 0, 0}));
    Indicators(b, {0.1f, 0.92f, 0.55f}, {0.08f, 0.9f, -0.92f});

    const V3 grip = {0.4f, h[1] + 0.1f, h[2] - 0.09f};
    Handlebar(b, c, grip, false);
    // Hand guards.
    for (float s : {-1.0f, 1.0f}) b.steerPaint.Push(RBox({s * (grip[0] + 0.01f), grip[1] + 0.01f, grip[2] + 0.07f}, {0.12f, 0.07f, 0.025f}, 0.01f, kPaint));
    b.pose = {{0, 1.05f, -0.2f}, grip, {0.18f, 0.43f, -0.16f}, 18};
    TakeChassis(b, c);
    b.headlight = {0, 0.97f, 0.57f};
    b.decalCenter = {0, 1.09f, 0.08f};
    b.decalSize = {tw * 0.7f, 0.32f, 0.14f};
    b.halfWidth = 0.42f;
    b.halfLength = c.wheelbase * 0.5f + 0.4f;
}

// One builder for two looks: v.fairing adds a half fairing with screen and mirrors and a second
// front disc, and otherwise leaves a bare round lamp.
void Cafe(BikeParts& b, const Variant& v) {
    Chassis c = MakeChassis(1.38f + v.stretch, 0.31f, 0.31f, 26, 0.74f, {0, 0.48f, 0.08f});
    const V3 h = c.steerHead;
    Wheel(b.steerDetail, c.frontAxle, Look(v, 0.31f, 0.11f, v.fairing ? 2 : 1, -1));
    Wheel(b.bodyDetail, c.rearAxle, Look(v, 0.31f, 0.14f, 1, 1));
    Fork(b, c, 0.085f, 0.034f, 0.024f, kChrome, "#2A2B2F", false);
    Swingarm(b, c, v, true);
    Engine(b, c, v);
    ExhaustPipes(b, c, v);
    const char* f = v.frame.c_str();
    b.bodyDetail.Push(Tube(Add(h, {0, -0.04f, -0.04f}), {0, 0.86f, -0.3f}, 0.025f, f, 6));
    // The tubes run down from the steering head, back under the engine, up to the seat and along
    // to the tail, each starting where the last one ended.
    for (float s : {-1.0f, 1.0f}) {
        b.bodyDetail.Push(Tube(Add(h, {s * 0.04f, -0.12f, 0}), {s * 0.1f, 0.24f, 0.22f}, 0.02f, f, 6));
        b.bodyDetail.Push(Tube({s * 0.1f, 0.24f, 0.22f}, {s * 0.11f, 0.26f, -0.18f}, 0.02f, f, 6));
        b.bodyDetail.Push(Tube({s * 0.11f, 0.26f, -0.18f}, {s * 0.1f, 0.86f, -0.34f}, 0.02f, f, 6));
        b.bodyDetail.Push(Tube({s * 0.1f, 0.86f, -0.34f}, {s * 0.09f, 0.86f, -0.66f}, 0.016f, f, 6));
    }
    const float tw = 0.36f * v.tank;
    b.bodyPaint.Push(RBox({0, 0.98f, 0.06f}, {tw, 0.22f, 0.56f}, 0.1f, kPaint, {-4, 0, 0}, 2));
    if (v.stripe) b.bodyDetail.Push(Box({0, 1.092f, 0.06f}, {0.06f, 0.004f, 0.5f}, "#F2F2F2", {-4, 0, 0}));
    b.bodyDetail.Push(Cylinder({0, 1.095f, 0.2f}, 0.04f, 0.02f, kChrome, "y", 8));
    b.bodyDetail.Push(RBox({0, 0.89f, -0.3f}, {0.24f, 0.06f, 0.3f}, 0.025f, "#4A2E1E"));
    b.bodyPaint.Push(RBox({0, 0.94f, -0.52f}, {0.26f, 0.15f, 0.2f}, 0.06f, kPaint));
    b.bodyDetail.Push(Ring(c.rearAxle, 0.33f, 0.342f, 0.15f, kChrome, 6, 40, 110));
    b.steerDetail.Push(Ring(c.frontAxle, 0.33f, 0.342f, 0.13f, kChrome, 7, 45, 150));
    // Both branches must set b.headlight, since the lamp sits at a different height and depth in
    // each and nothing after them sets it. Mirrors exist only with the fairing, because it is what
    // carries them.
    if (v.fairing) {
        // A half fairing round the lamp, with its own little screen.
        b.bodyPaint.Push(RBox({0, 0.95f, 0.58f}, {0.44f, 0.32f, 0.22f}, 0.1f, kPaint, {-20, 0, 0}));
        b.bodyDetail.Push(RBox({0, 1.14f, 0.54f}, {0.3f, 0.12f, 0.015f}, 0.01f, kSmoke, {-35, 0, 0}));
        b.lights.Push(Cylinder({0, 0.94f, 0.7f}, 0.085f, 0.012f, kHeadlamp, "z", 8));
        Mirrors(b, {0.2f, 1.02f, 0.56f}, {0.27f, 1.04f, 0.56f}, false);
        b.headlight = {0, 0.94f, 0.72f};
    } else {
        b.bodyDetail.Push(Cylinder({0, 0.93f, 0.6f}, 0.095f, 0.12f, kChrome, "z", 8));
        b.lights.Push(Cylinder({0, 0.93f, 0.665f}, 0.08f, 0.012f, kHeadlamp, "z", 8));
        b.headlight = {0, 0.93f, 0.68f};
    }
    b.bodyDetail.Push(Cylinder({0, 0.86f, -0.62f}, 0.045f, 0.06f, kChrome, "z", 8));
    b.lights.Push(Cylinder({0, 0.86f, -0.655f}, 0.038f, 0.012f, kTail, "z", 8));
    Indicators(b, {0.14f, 0.9f, 0.58f}, {0.12f, 0.82f, -0.62f});
    Plate(b, {0, 0.82f, -0.62f}, {0, 0.62f, -0.74f});

    const V3 grip = {0.3f, h[1] - 0.05f, h[2] - 0.09f};
    Handlebar(b, c, grip, true);
    b.pose = {{0, 0.93f, -0.28f}, grip, {0.18f, 0.41f, -0.3f}, 40};
    TakeChassis(b, c);
    b.decalCenter = {0, 1.09f, -0.01f};
    b.decalSize = {tw * 0.7f, 0.28f, 0.14f};
    b.halfWidth = 0.32f;
    b.halfLength = c.wheelbase * 0.5f + 0.38f;
}

// Every length of a part list grows by s (angles and counts stay).
void Scale(Parts& parts, float s) {
    // Only these keys, together with position and size, are treated as lengths. A shape that
    // stores a length under another name would keep its old size while the parts around it grow,
    // so its key must be added here.
    static const char* const lengths[] = {"radius", "radiusTop", "height", "innerRadius", "outerRadius", "depth", "width"};
    // Shapes carry different sets of keys, so each key is tested before it is read. The list is
    // changed in place, and a second call would scale it again.
    for (Json& p : parts.list) {
        for (const char* key : {"position", "size"})
            if (p.contains(key))
                for (auto& x : p[key]) x = x.get<float>() * s;
        for (const char* key : lengths)
            if (p.contains(key)) p[key] = p[key].get<float>() * s;
    }
}

// Where a two-bone limb from root to target bends, towards the pole.
V3 Joint(V3 root, V3 target, float first, float second, V3 pole) {
    V3 d = Sub(target, root);
    // The upper limit stops the limb 0.005 short of straight so that it keeps a bend, and the
    // lower one avoids dividing by a tiny distance. Only the distance is limited, not the target:
    // a caller that draws the second bone to a target out of reach gets a longer bone, not a gap.
    float dist = std::clamp(Length(d), 0.05f, first + second - 0.005f);
    V3 dir = Normal(d);
    // Law of cosines: a is how far along the line to the target the joint lies, and h how far off
    // that line. For bones of 0.3 and 0.29 and a distance of 0.5, a = 0.0059 / 1 + 0.25 = 0.2559
    // and h = sqrt(0.09 - 0.0655), about 0.157.
    float a = (first * first - second * second + dist * dist) / (2 * dist);
    float h = std::sqrt(std::max(first * first - a * a, 0.0f));
    // Removes the part of the pole that runs along the limb, so the joint moves off at a right
    // angle and both bones keep their lengths. The pole must not be parallel to the limb, or no
    // direction is left.
    V3 side = Sub(pole, Mul(dir, pole[0] * dir[0] + pole[1] * dir[1] + pole[2] * dir[2]));
    return Add(Add(root, Mul(dir, a)), Mul(Normal(side), h));
}

}  // namespace

// The kind's builder runs first because it fills the pose from which the pegs are placed. Scaling
// comes last so that it covers every part exactly once.
BikeParts BuildBike(const Variant& v) {
    BikeParts b;
    switch (v.kind) {
        case Kind::Sport: Sport(b, v); break;
        case Kind::Naked: Naked(b, v); break;
        case Kind::Cruiser: Cruiser(b, v); break;
        case Kind::Supermoto: Supermoto(b, v); break;
        case Kind::Cafe: Cafe(b, v); break;
    }
    // Footpegs under the boots.
    for (float s : {-1.0f, 1.0f}) {
        // Taken from the pose rather than from each builder, so pegs and boots cannot drift apart.
        // The tube reaches 0.07 inwards to the frame and 0.03 outwards.
        V3 peg = {s * b.pose.peg[0], b.pose.peg[1], b.pose.peg[2]};
        b.bodyDetail.Push(Tube(Add(peg, {-s * 0.07f, 0, 0}), Add(peg, {s * 0.03f, 0, 0}), 0.012f, "#8E9299", 6));
    }
    // Scaling is about the origin, on the ground between the axles, so the tyres stay on y = 0: at
    // 1.1 an axle height of 0.31 and its radius both become 0.341. A length added to BikeParts
    // needs its own line below; rake and lean are angles and stay.
    const float s = v.scale;
    for (Parts* p : {&b.bodyDetail, &b.bodyPaint, &b.steerDetail, &b.steerPaint, &b.lights}) Scale(*p, s);
    b.pose.seat = Mul(b.pose.seat, s);
    b.pose.grip = Mul(b.pose.grip, s);
    b.pose.peg = Mul(b.pose.peg, s);
    b.wheelbase *= s;
    b.rearRadius *= s;
    b.steerHead = Mul(b.steerHead, s);
    b.headlight = Mul(b.headlight, s);
    b.decalCenter = Mul(b.decalCenter, s);
    b.decalSize = Mul(b.decalSize, s);
    b.halfWidth *= s;
    b.halfLength *= s;
    return b;
}

// Builds the figure upwards from the seat, then solves arms and legs to reach grips and pegs. Body
// measures are fixed and v.scale is not read, so only the pose tells it how large the bike is. The
// arms stop at the wrists; BuildGlove makes the hands.
Parts BuildRider(const Variant& v, const Pose& pose, float& helmetTop) {
    Parts p;
    const float lean = pose.lean * kDeg;
    // The direction of the spine: straight up at lean 0 and tipped towards +z as it grows. At 60
    // it is (0, 0.5, 0.866), so from a seat at y 0.88 the hip is at 0.98 and the chest at 0.98 +
    // 0.25 = 1.23, 0.43 further forward.
    const V3 up = {0, std::cos(lean), std::sin(lean)};
    const V3 hip = Add(pose.seat, {0, 0.1f, 0});
    const V3 chest = Add(hip, Mul(up, 0.5f));
    const char* jacket = v.jacket.c_str();
    const char* trim = v.jacketTrim.c_str();
    const char* pants = v.pants.c_str();

    // The pelvis takes half of the torso's lean, which softens the bend between the upright seat
    // and a crouched back.
    p.Push(RBox(hip, {0.32f, 0.16f, 0.26f}, 0.06f, pants, {pose.lean * 0.5f, 0, 0}));
    p.Push(Bar(hip, Add(chest, Mul(up, 0.04f)), 0.4f, 0.25f, 0.09f, jacket));
    // A contrast panel down the back and a hump behind the neck.
    V3 back = Mul(Cross(up, {1, 0, 0}), 1.0f);  // points behind the torso
    p.Push(Bar(Add(Add(hip, Mul(up, 0.12f)), Mul(back, 0.105f)), Add(Add(chest, Mul(up, -0.04f)), Mul(back, 0.105f)), 0.12f, 0.02f, 0.005f,
               trim));

    // Head: forward of the shoulders when crouched, looking down the road.
    const V3 head = Add(Add(chest, Mul(up, 0.12f)), {0, 0.13f, 0.05f});
    p.Push(Tube(Add(chest, Mul(up, 0.02f)), head, 0.05f, "#1E1F22", 6));
    p.Push(Sphere(head, 0.145f, v.helmet.c_str(), 5, 9));
    p.Push(RBox(Add(head, {0, 0.0f, 0.105f}), {0.2f, 0.085f, 0.08f}, 0.03f, "#1A2230"));
    p.Push(Box(Add(head, {0, -0.085f, 0.09f}), {0.17f, 0.06f, 0.09f}, v.helmet.c_str(), {-15, 0, 0}));
    p.Push(Box(Add(head, {0, 0.138f, -0.02f}), {0.04f, 0.006f, 0.12f}, trim, {-8, 0, 0}));
    // Returned to the caller through the reference: the helmet's radius of 0.145 plus 0.005, above
    // the centre of the head.
    helmetTop = head[1] + 0.15f;

    for (float s : {-1.0f, 1.0f}) {
        V3 shoulder = Add(chest, {s * 0.19f, -0.03f, 0});
        V3 grip = {s * pose.grip[0], pose.grip[1], pose.grip[2]};
        V3 wrist = Add(grip, {-s * 0.05f, 0.02f, -0.04f});
        // The pole points outwards and down, so the elbows drop to the sides instead of lifting or
        // crossing the chest.
        V3 elbow = Joint(shoulder, wrist, 0.3f, 0.29f, {s * 1.0f, -0.7f, -0.2f});
        p.Push(Tube(shoulder, elbow, 0.068f, jacket, 6, 0.056f));
        p.Push(Tube(elbow, wrist, 0.056f, jacket, 6, 0.045f));

        V3 hipJoint = Add(hip, {s * 0.11f, -0.02f, 0});
        V3 peg = {s * pose.peg[0], pose.peg[1], pose.peg[2]};
        V3 ankle = Add(peg, {0, 0.07f, -0.05f});
        // Here the pole points mostly forward and a little out, so the knees bend ahead of the
        // rider and clear the tank.
        V3 knee = Joint(hipJoint, ankle, 0.44f, 0.45f, {s * 0.35f, 0.4f, 1.0f});
        p.Push(Tube(hipJoint, knee, 0.095f, pants, 7, 0.072f));
        p.Push(Tube(knee, ankle, 0.068f, pants, 6, 0.055f));
        // A pad on the outer side of each knee, for the sport kind only.
        if (v.kind == Kind::Sport) p.Push(RBox(Add(knee, {s * 0.06f, -0.01f, 0.02f}), {0.03f, 0.07f, 0.09f}, 0.01f, trim));
        // Boot: shaft up the shin, foot along the peg.
        p.Push(Box(Add(peg, {0, 0.04f, 0.05f}), {0.1f, 0.09f, 0.27f}, kBlack, {8, 0, 0}));
    }
    return p;
}

// Modelled round the grip as origin and not in bike space, so the caller has to place it. Only x
// changes sign between the two hands.
Parts BuildGlove(bool right) {
    Parts p;
    const float s = right ? 1.0f : -1.0f;
    // Fist round the grip, knuckles forward, and the cuff towards the wrist.
    TexturedBox(p, {0, 0.005f, 0}, {0.1f, 0.085f, 0.095f}, "#FFFFFF");
    // The cuff lies inwards, up and back from the fist, close to the wrist offset of (-s * 0.05,
    // 0.02, -0.04) in BuildRider. Changing one without the other would part the glove from the
    // sleeve.
    TexturedBox(p, {-s * 0.055f, 0.02f, -0.045f}, {0.06f, 0.075f, 0.075f}, "#FFFFFF");
    TexturedBox(p, {s * 0.03f, 0.045f, 0.04f}, {0.03f, 0.03f, 0.05f}, "#FFFFFF");
    return p;
}

}  // namespace models::bike
