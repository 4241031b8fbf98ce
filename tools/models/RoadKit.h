#pragma once
// Shared pieces of the road family: a part list with short shape helpers, a seeded random
// source (so every build writes the same roads), the cross-section every piece shares, and the
// look of each location.

#include "tools/models/Model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace models::roads {

// The cross-section every piece shares, so any two pieces join without a step. Four lanes of
// 3.5 m (the lane grid of both traffic layouts), then shoulder, verge and rails.
inline constexpr float kPieceLength = 100;
inline constexpr float kHalfLength = kPieceLength / 2;
inline constexpr float kLaneWidth = 3.5f;
inline constexpr float kRoadHalf = 7.0f;       // edge of the asphalt
inline constexpr float kShoulderHalf = 8.6f;   // edge of the shoulder
inline constexpr float kRailX = 8.9f;          // rail centre line
inline constexpr float kVergeHalf = 10.5f;     // edge of the verge, where the ground starts
inline constexpr float kGroundHalf = 140.0f;   // far edge of the ground, beyond the camera's far plane
inline constexpr float kPropNear = 13.0f;      // scattered props keep at least this far from the centre
inline constexpr float kSegment = 10.0f;       // long parts are cut so the world bend can curve them

// Seeded and portable (the standard engines' distributions differ between libraries).
class Rng {
public:
    explicit Rng(uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {}
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float Float(float lo, float hi) { return lo + (hi - lo) * float(Next() % 100000u) / 100000.0f; }
    int Int(int lo, int hiExclusive) { return lo + int(Next() % uint32_t(hiExclusive - lo)); }
    bool Chance(float p) { return Float(0, 1) < p; }

private:
    uint32_t state;
};

uint32_t Hash(const std::string& text);

// A growing part list, the mesh description the engine's builder reads.
struct Parts {
    std::vector<Json> list;

    void Add(Json part) { list.push_back(std::move(part)); }
    void Append(const Parts& other) { list.insert(list.end(), other.list.begin(), other.list.end()); }
    bool empty() const { return list.empty(); }

    void Box(V3 p, V3 size, const std::string& c, V3 rot = {0, 0, 0});
    void Rounded(V3 p, V3 size, float radius, const std::string& c, V3 rot = {0, 0, 0});
    void Cyl(V3 p, float radius, float height, const std::string& c, int sides = 8, V3 rot = {0, 0, 0});
    // A cone or a frustum along y (radiusTop 0: a point).
    void Cone(V3 p, float radius, float height, const std::string& c, int sides = 8, float radiusTop = 0,
              V3 rot = {0, 0, 0});
    void Ball(V3 p, float radius, const std::string& c, int rings = 4, int sectors = 6);
    // A flat rectangle facing up, centred on p, in cells along x and z.
    void Plane(V3 p, float sizeX, float sizeZ, const std::string& c, int cellsX = 1, int cellsZ = 1);
    // An arch in the XY plane around p, extruded along z.
    void Arch(V3 p, float inner, float outer, float depth, float fromDeg, float toDeg, const std::string& c,
              int segments = 8);
    // A wall along z at p.x, from p.y to p.y + height, facing +x (facePositiveX) or -x, cut into
    // kSegment lengths between z0 and z1.
    void Wall(V3 p, float height, float z0, float z1, bool facePositiveX, const std::string& c);
    // A ribbon along z between z0 and z1 centred on p, turned about z by rollDeg (0 faces up,
    // 180 down, 90 towards -x), in `cuts` lengths.
    void Ribbon(V3 p, float width, float z0, float z1, float rollDeg, const std::string& c, int cuts);
};

// Colours and ground of one location.
struct Palette {
    std::string asphalt, shoulder, verge, ground, groundFar, line, centre, rail, post;
};

// The list of location names in the order the game numbers them.
const std::vector<std::string>& LocationNames();
const Palette& PaletteOf(int location);

// Lit colours are authored bright and written at this share: under the noon sun plus ambient
// light a full colour would wash out.
inline constexpr float kLitShade = 0.72f;

// A mesh description written as a file under meshes/roads/ with every colour scaled by shade,
// and its address.
std::string WriteMesh(const Context& ctx, const std::string& name, const Parts& parts, float shade = 1.0f);
// A renderer node with a mesh address and a material (a shader name or a material address).
Json RendererNode(const std::string& name, const std::string& mesh, const std::string& material);
// A static box collider node on a layer.
Json ColliderNode(const std::string& name, int layer, V3 center, V3 size);

}  // namespace models::roads
