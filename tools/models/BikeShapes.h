#pragma once
// Vector maths and oriented parts for the motorbike family: limbs and tubes between two points,
// wheels, fenders, and boxes that carry texture coordinates (the gloves).

#include "tools/models/Model.h"

#include <string>
#include <string_view>
#include <vector>

namespace models::bike {

V3 Add(V3 a, V3 b);
V3 Sub(V3 a, V3 b);
V3 Mul(V3 a, float s);
V3 Mid(V3 a, V3 b);
float Length(V3 a);
V3 Normal(V3 a);
V3 Cross(V3 a, V3 b);
// Mirror across the bike's centre plane.
V3 Flip(V3 a);

// Euler angles (degrees, as templates write them) that turn +y onto the direction.
V3 AimY(V3 direction);
// A point turned about x by the angle (the engine's sense of a rotation about x).
V3 RotateX(V3 p, float degrees);

// The parts of one material slot of a mesh, in the order they are added.
struct Parts {
    std::vector<Json> list;
    void Push(Json part) { list.push_back(std::move(part)); }
};

// A cylinder between two points (radiusTop < 0: the same as at a).
Json Tube(V3 a, V3 b, float radius, std::string_view color, int sides = 8, float radiusTop = -1);
// A rounded box whose height runs from a to b; width across x before turning.
Json Bar(V3 a, V3 b, float width, float depth, float radius, std::string_view color, int segments = 1);
Json RBox(V3 position, V3 size, float radius, std::string_view color, V3 rotation = {0, 0, 0}, int segments = 1);
// A ring in the bike's side plane (y, z) around x.
Json Ring(V3 center, float inner, float outer, float width, std::string_view color, int segments,
          float startDeg = 0, float endDeg = 360);
// A disc or drum turning about x.
Json Disc(V3 center, float radius, float width, std::string_view color, int sides = 14);

// Six planes with uvs 0..1 on every face, so a texture shows on each side.
void TexturedBox(Parts& parts, V3 center, V3 size, std::string_view color);

enum class WheelStyle { Spokes3, Spokes5, SplitSpokes, Wire };

struct WheelLook {
    float radius = 0.31f;     // tyre's outer radius
    float width = 0.12f;      // tyre width
    WheelStyle style = WheelStyle::Spokes5;
    std::string rim = "#2A2B2E";
    std::string disc = "#B8BCC4";
    std::string caliper = "#C8322B";
    int discs = 1;            // 2: one each side
    float discSide = 1;       // +1 right, -1 left for a single disc
};
void Wheel(Parts& parts, V3 axle, const WheelLook& look);

}  // namespace models::bike
