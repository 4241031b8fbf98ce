/*
 * Small vector maths and the builders that turn bike geometry into Json parts. Tube and Bar take
 * two end points, place a y-aligned shape at their midpoint and turn it with AimY; Ring and Disc
 * stand round shapes in the wheel's plane. These return one part each, while TexturedBox and Wheel
 * push several into the caller's list. In this space x runs across the bike, y up and z forward,
 * and part rotations are in degrees.
 */
#include "tools/models/BikeShapes.h"

#include <algorithm>
#include <cmath>

namespace models::bike {

namespace {

constexpr float kPi = 3.14159265358979f;
// Degrees per radian: multiply to get degrees, divide to get radians.
constexpr float kDeg = 180.0f / kPi;

}  // namespace

V3 Add(V3 a, V3 b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
V3 Sub(V3 a, V3 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 Mul(V3 a, float s) { return {a[0] * s, a[1] * s, a[2] * s}; }
V3 Mid(V3 a, V3 b) { return Mul(Add(a, b), 0.5f); }
float Length(V3 a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
// A vector of almost no length becomes straight up instead of dividing by zero, so AimY returns no
// rotation for it.
V3 Normal(V3 a) {
    float l = Length(a);
    return l > 1e-6f ? Mul(a, 1.0f / l) : V3{0, 1, 0};
}
V3 Cross(V3 a, V3 b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
// Mirrors a point to the other side of the bike.
V3 Flip(V3 a) { return {-a[0], a[1], a[2]}; }

// The engine turns by y, then x, then z (R = Ry Rx Rz): with z left at 0, Rx(a) lifts +y to
// (0, cos a, sin a) and Ry(b) swings that about the vertical.
V3 AimY(V3 direction) {
    V3 d = Normal(direction);
    // Rounding can push the component just past 1, where acos gives NaN, hence the clamp.
    float a = std::acos(std::clamp(d[1], -1.0f, 1.0f)) * kDeg;
    // A vertical direction has no heading, so it is fixed at 0 rather than taken from rounding
    // noise. Example: (1, 0, 0) gives a = 90 and b = 90.
    float b = (std::fabs(d[0]) < 1e-6f && std::fabs(d[2]) < 1e-6f) ? 0.0f : std::atan2(d[0], d[2]) * kDeg;
    return {a, b, 0};
}

// A positive angle turns +y towards +z, the same sense as Rx in AimY: (0, 1, 0) by 90 becomes (0,
// 0, 1).
V3 RotateX(V3 p, float degrees) {
    float a = degrees / kDeg;
    float c = std::cos(a), s = std::sin(a);
    return {p[0], p[1] * c - p[2] * s, p[1] * s + p[2] * c};
}

Json Tube(V3 a, V3 b, float radius, std::string_view color, int sides, float radiusTop) {
    // Thin tubes read as round with few sides.
    if (radius < 0.03f) sides = std::min(sides, 5);
    else if (radius < 0.05f) sides = std::min(sides, 6);
    Json part = Cylinder(Mid(a, b), radius, Length(Sub(b, a)), color, "y", sides, AimY(Sub(b, a)));
    // The top is the end at b. A negative value leaves the key out; zero is still passed on.
    if (radiusTop >= 0) part["radiusTop"] = radiusTop;
    return part;
}

Json Bar(V3 a, V3 b, float width, float depth, float radius, std::string_view color, int segments) {
    float length = Length(Sub(b, a));
    // The cap keeps bevels on opposite faces from meeting. It also means a bar whose thinnest side
    // is under about 0.071 ends below RBox's limit and becomes a plain box.
    return RBox(Mid(a, b), {width, length, depth}, std::min(radius, 0.49f * std::min({width, length, depth})), color,
                AimY(Sub(b, a)), segments);
}

Json RBox(V3 position, V3 size, float radius, std::string_view color, V3 rotation, int segments) {
    // A bevel too small to see at phone size costs 32 triangles more: small parts stay plain boxes.
    if (radius < 0.035f) return Box(position, size, color, rotation);
    Json part = RoundedBox(position, size, radius, color, rotation);
    part["segments"] = segments;
    return part;
}

Json Ring(V3 center, float inner, float outer, float width, std::string_view color, int segments, float startDeg,
          float endDeg) {
    // The engine's arc lies in x-y and is extruded along z; a quarter turn about y stands it in the
    // bike's side plane, angle 0 pointing back and 90 up.
    Json part = {{"shape", "arc"},          {"position", {center[0], center[1], center[2]}},
                 {"rotation", {0, 90, 0}},  {"color", color},
                 {"innerRadius", inner},    {"outerRadius", outer},
                 {"depth", width},          {"startAngle", startDeg},
                 {"endAngle", endDeg},      {"segments", segments}};
    return part;
}

Json Disc(V3 center, float radius, float width, std::string_view color, int sides) {
    return Cylinder(center, radius, width, color, "x", sides);
}

void TexturedBox(Parts& parts, V3 c, V3 s, std::string_view color) {
    auto plane = [&](V3 at, float sx, float sz, V3 rotation) {
        Json p = {{"shape", "plane"}, {"position", {at[0], at[1], at[2]}}, {"size", {sx, 1, sz}}, {"color", color}};
        // The top face needs no turn, so its rotation key is left out.
        if (rotation != V3{0, 0, 0}) p["rotation"] = {rotation[0], rotation[1], rotation[2]};
        parts.Push(std::move(p));
    };
    const float hx = s[0] * 0.5f, hy = s[1] * 0.5f, hz = s[2] * 0.5f;
    plane(Add(c, {0, hy, 0}), s[0], s[2], {0, 0, 0});
    plane(Add(c, {0, -hy, 0}), s[0], s[2], {180, 0, 0});
    plane(Add(c, {0, 0, hz}), s[0], s[1], {90, 0, 0});
    plane(Add(c, {0, 0, -hz}), s[0], s[1], {-90, 0, 0});
    // Turning about z stands the plane's x extent upright, so the height comes first here, unlike
    // the front and back faces.
    plane(Add(c, {hx, 0, 0}), s[1], s[2], {0, 0, -90});
    plane(Add(c, {-hx, 0, 0}), s[1], s[2], {0, 0, 90});
}

void Wheel(Parts& parts, V3 axle, const WheelLook& look) {
    const float r = look.radius;
    // The tyre takes the outer 26 percent. A radius of 0.31 gives a rim from about 0.207 to 0.229.
    const float rimOuter = r * 0.74f;
    const float rimInner = rimOuter - 0.022f;
    parts.Push(Ring(axle, rimOuter, r, look.width, "#1B1C1F", 12));
    parts.Push(Ring(axle, rimInner, rimOuter, look.width * 0.82f, look.rim, 8));
    parts.Push(Disc(axle, 0.05f, look.width * 0.9f, "#9A9EA6", 6));

    // Spokes from the hub to the rim, in the wheel's plane; angle 0 points back.
    auto spoke = [&](float deg, float thick, float across, float offset) {
        float a = deg / kDeg;
        V3 dir = {0, std::sin(a), -std::cos(a)};
        // Starts inside the hub's 0.05 radius and ends 0.004 into the rim, so no gap shows at
        // either end.
        V3 from = Add(Add(axle, Mul(dir, 0.045f)), {offset, 0, 0});
        V3 to = Add(Add(axle, Mul(dir, rimInner + 0.004f)), {offset, 0, 0});
        parts.Push(Bar(from, to, across, thick, 0.0f, look.rim));
    };
    switch (look.style) {
        case WheelStyle::Spokes3:
            for (int i = 0; i < 3; ++i) spoke(90.0f + 120.0f * float(i), 0.045f, look.width * 0.45f, 0);
            break;
        case WheelStyle::Spokes5:
            for (int i = 0; i < 5; ++i) spoke(90.0f + 72.0f * float(i), 0.03f, look.width * 0.4f, 0);
            break;
        case WheelStyle::SplitSpokes:
            for (int i = 0; i < 4; ++i)
                for (float d : {-8.0f, 8.0f}) spoke(90.0f + 90.0f * float(i) + d, 0.016f, look.width * 0.35f, 0);
            break;
        case WheelStyle::Wire:
            // Laced from both hub flanges, alternating sides.
            for (int i = 0; i < 8; ++i) {
                float side = i % 2 == 0 ? 1.0f : -1.0f;
                float a = (360.0f / 8.0f * float(i)) / kDeg;
                V3 dir = {0, std::sin(a), -std::cos(a)};
                V3 tangent = {0, std::cos(a), std::sin(a)};
                // The start is shifted along the tangent and sideways with the same sign, so wires
                // from opposite flanges lean opposite ways. They all end in the wheel's middle
                // plane.
                V3 from = Add(Add(axle, Add(Mul(dir, 0.035f), Mul(tangent, 0.03f * side))), {side * 0.035f, 0, 0});
                V3 to = Add(axle, Mul(dir, rimInner + 0.004f));
                float length = Length(Sub(to, from));
                parts.Push(Box(Mid(from, to), {0.006f, length, 0.006f}, "#D5D8DE", AimY(Sub(to, from))));
            }
            break;
    }

    auto disc = [&](float side) {
        // Half the width plus 0.012 clears the tyre: with a disc 0.008 thick, its inner face sits
        // 0.008 outside the tyre's side.
        V3 at = Add(axle, {side * (look.width * 0.5f + 0.012f), 0, 0});
        parts.Push(Disc(at, r * 0.52f, 0.008f, look.disc, 10));
        // The caliper sits behind and above the axle.
        V3 cal = Add(at, {side * 0.012f, r * 0.36f, -r * 0.3f});
        parts.Push(RBox(cal, {0.03f, 0.07f, 0.1f}, 0.01f, look.caliper, {-40, 0, 0}));
    };
    // Two or more discs fill both sides and ignore discSide; zero adds neither disc nor caliper.
    if (look.discs >= 2) {
        disc(1);
        disc(-1);
    } else if (look.discs == 1) {
        disc(look.discSide);
    }
}

}  // namespace models::bike
