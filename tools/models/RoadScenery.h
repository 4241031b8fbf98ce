#pragma once
// What stands beside and over the road of each location: scattered props (halved in a piece's
// "_low" twin), the structure that makes each piece of a location its own (an overpass, a
// bridge, a village, a landmark), emissive lamps and glass.

#include "tools/models/RoadKit.h"

namespace models::roads {

// Start, Road1 .. Road6, End.
inline constexpr int kStart = 0;
inline constexpr int kEnd = 7;

// The bridge of an End piece spans this band of z; the ground is cut away under it.
inline constexpr float kBridgeHalf = 30.0f;

// One scattered prop: its lit parts and its glowing parts (lamp heads, windows).
struct Prop {
    Parts lit;
    Parts glow;
};

struct Scenery {
    Parts structure;  // kept in both twins
    Parts glow;       // emissive parts of the structure
    Parts glass;      // see-through parts
    std::vector<Prop> props;
};

// Dresses piece `kind` of a location.
void DressPiece(int location, int kind, Rng& rng, Scenery& out);
// What lies under the End piece's bridge.
std::string GapColour(int location);

// Parts shared with the tunnels: a lamp head colour per location.
std::string LampColour(int location);

}  // namespace models::roads
