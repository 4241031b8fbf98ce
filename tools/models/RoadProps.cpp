// The dress of each location: what is scattered beside the road, the distant backdrop, and the
// structures that set the pieces of a location apart (Start: a gateway over the road; End: a
// bridge; Road2 and Road5: a village; Road3: a landmark; Road4: dense; Road6: a row of lamps).

#include "tools/models/RoadScenery.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace models::roads {
namespace {

// Two angle units are in play: rotations handed to the shape calls are in degrees, while std::sin
// and std::cos need radians. This constant converts wherever a part's position must agree with its
// own tilt.
constexpr float kPi = 3.14159265f;
// These numbers are also the indices into the colour lists in GapColour and LampColour, so a new
// location needs an entry in both lists and a higher clamp there, besides its cases in the
// switches.
constexpr int kHighway = 0, kDesert = 1, kCity = 2, kWinter = 3, kBeach = 4, kFactory = 5, kJurassic = 6,
              kUndersea = 7;

// Uses the result of Int directly as an index, so it relies on Int leaving out its upper bound and
// on the list not being empty. The reference points into the caller's list. With a braced list
// that list dies at the end of the full expression, so callers either pass the result straight on
// or copy it into a std::string.
const std::string& Pick(Rng& r, const std::vector<std::string>& colours) { return colours[size_t(r.Int(0, int(colours.size())))]; }

// --- shared shapes ---------------------------------------------------------------------------

void Tree(Parts& p, float x, float z, float h, const std::string& trunk, const std::string& crown) {
    // Shapes are placed by their centre, so a trunk of height 0.6h is set at 0.3h to stand on the
    // ground. With h = 5 the trunk ends at 3.0 and the crown spans 1.9 to 4.9, and the overlap
    // hides the joint.
    p.Cyl({x, h * 0.3f, z}, 0.22f, h * 0.6f, trunk, 5);
    p.Ball({x, h * 0.68f, z}, h * 0.3f, crown, 3, 6);
}

void Pine(Parts& p, float x, float z, float h, const std::string& green, const std::string& tip = "") {
    p.Cyl({x, h * 0.1f, z}, 0.2f, h * 0.2f, "#5A4030", 5);
    // The tiers overlap: the lower cone covers 0.175h to 0.625h and the upper one 0.455h to
    // 0.905h. The optional tip ends at 0.97h, above the upper cone, so it shows as a cap.
    p.Cone({x, h * 0.4f, z}, h * 0.28f, h * 0.45f, green, 6);
    p.Cone({x, h * 0.68f, z}, h * 0.2f, h * 0.45f, green, 6);
    if (!tip.empty()) p.Cone({x, h * 0.86f, z}, h * 0.1f, h * 0.22f, tip, 6);
}

// A house with a hipped roof, its door facing the road.
void House(Parts& p, float x, float z, float w, float d, float h, const std::string& wall, const std::string& roof) {
    p.Box({x, h / 2, z}, {w, h, d}, wall);
    // Four sides turned by 45 degrees make a square pyramid in line with the walls. Its half side
    // is the radius divided by the square root of 2: for a 7 m wall, 5.25 gives 3.71 against 3.5,
    // an eave of about 0.2 m.
    p.Cone({x, h + h * 0.3f, z}, std::max(w, d) * 0.75f, h * 0.6f, roof, 4, 0, {0, 45, 0});
    // The road runs along x = 0, so the wall facing it is the one with the smaller |x|. The extra
    // 0.05 is half the door's thickness, which puts its back flush with the wall.
    const float face = x > 0 ? x - w / 2 - 0.05f : x + w / 2 + 0.05f;
    p.Box({face, 1.0f, z}, {0.1f, 2.0f, 1.0f}, "#4A3426");
    for (float dz : {-d * 0.3f, d * 0.3f}) p.Box({face, h * 0.6f, z + dz}, {0.1f, 0.9f, 0.9f}, "#3A4A60");
}

// A street lamp on the verge leaning over the shoulder; its head glows.
void Lamp(Prop& out, float side, float z, const std::string& post, const std::string& glow, float height = 6.5f) {
    // Subtracting side times a distance moves back towards the road on either side, so the arm,
    // the head and the glowing strip all hang inwards from a post outside the rail.
    const float x = side * (kRailX + 0.8f);
    out.lit.Cyl({x, height / 2, z}, 0.13f, height, post, 6);
    out.lit.Box({x - side * 1.0f, height, z}, {2.0f, 0.14f, 0.18f}, post);
    out.lit.Box({x - side * 1.9f, height - 0.02f, z}, {0.9f, 0.22f, 0.45f}, post);
    // The strip occupies 0.13 to 0.19 below the lamp height, starting exactly where the head's box
    // ends, so it shows beneath the head and is not buried in it.
    out.glow.Box({x - side * 1.9f, height - 0.16f, z}, {0.8f, 0.06f, 0.38f}, glow);
}

// A gantry across the road on two posts outside the rails.
void Gantry(Parts& p, float z, float height, const std::string& steel) {
    // The posts' outer faces are 22.5 m apart and the beams are 22.6 m long, so the beams cover
    // the post tops with 0.05 m to spare at each end.
    for (float side : {-1.0f, 1.0f}) p.Box({side * 11.0f, height / 2, z}, {0.5f, height, 0.5f}, steel);
    p.Box({0, height, z}, {22.6f, 0.5f, 0.6f}, steel);
    p.Box({0, height + 0.8f, z}, {22.6f, 0.25f, 0.35f}, steel);
}

// An overpass crossing the road: a deck on piers outside the rails, with parapets.
void Overpass(Parts& p, float z, const std::string& deck, const std::string& pier) {
    for (float side : {-1.0f, 1.0f}) {
        // The heights depend on each other: the piers end at 7.2, the deck fills 7.2 to 8.4 and
        // the parapets stand from 8.4 to 9.4. Raising the deck means changing all three.
        p.Box({side * 11.5f, 3.6f, z}, {1.4f, 7.2f, 5.0f}, pier);
        p.Box({side * 40.0f, 3.6f, z}, {1.4f, 7.2f, 5.0f}, pier);
    }
    // Six slabs of 20 m, centred from -50 to 50, join into a deck 120 m long.
    for (float x0 = -60.0f; x0 < 60.0f; x0 += 20.0f) {
        p.Box({x0 + 10.0f, 7.8f, z}, {20.0f, 1.2f, 8.0f}, deck);
        for (float dz : {-3.8f, 3.8f}) p.Box({x0 + 10.0f, 8.9f, z + dz}, {20.0f, 1.0f, 0.3f}, pier);
    }
}

// A direction sign on two posts beside the road, facing the rider.
void RoadSign(Parts& p, float side, float z, const std::string& board) {
    const float x = side * 11.5f;
    for (float dx : {-1.2f, 1.2f}) p.Box({x + dx, 2.2f, z}, {0.15f, 4.4f, 0.15f}, "#7A8088");
    // The rider comes from negative z, so the board is in front of the posts on that side. The
    // white bars at z - 0.17 stand a few millimetres proud of it, which keeps them from sharing
    // its surface.
    p.Box({x, 4.2f, z - 0.1f}, {3.6f, 2.0f, 0.1f}, board);
    for (float y : {4.7f, 4.2f, 3.7f}) p.Box({x - 0.2f, y, z - 0.17f}, {y > 4.5f ? 2.6f : 2.0f, 0.22f, 0.03f}, "#F4F4F4");
}

// Gives each item its own equal stretch of the range and places it within the middle 70 percent of
// that stretch, so neighbours keep at least 0.3 of a stretch between them. Four items over -40 to
// 40 get 20 m each: the first falls in -37 to -23, the second in -17 to -3, never closer than 6 m.
// A count of zero gives an empty list.
std::vector<float> Spread(Rng& r, int count, float z0, float z1) {
    std::vector<float> zs;
    for (int i = 0; i < count; ++i) zs.push_back(z0 + (z1 - z0) * (float(i) + r.Float(0.15f, 0.85f)) / float(count));
    return zs;
}

// --- scattered props, one per call at (x, z); x's sign is the side -----------------------------

using Scatter = std::function<void(Prop&, Rng&, float x, float z)>;

// The thresholds are cumulative, so a branch's share is the difference from the one before: 45
// percent trees, 25 pines, 15 bushes, 8 bales and 7 billboards. Changing one threshold also
// changes the share of the next branch. The other scatter functions with a roll work the same way.
void HighwayProp(Prop& o, Rng& r, float x, float z) {
    float roll = r.Float(0, 1);
    if (roll < 0.45f) Tree(o.lit, x, z, r.Float(5, 8), "#6A4A32", Pick(r, {"#4E8A3A", "#5E9A40", "#3E7A36"}));
    else if (roll < 0.7f) Pine(o.lit, x, z, r.Float(7, 11), "#2E6A3A");
    else if (roll < 0.85f) o.lit.Ball({x, 0.6f, z}, r.Float(0.8f, 1.3f), "#4A7E34", 3, 6);
    else if (roll < 0.93f) {  // hay bales
        for (int i = 0; i < 3; ++i) o.lit.Cyl({x + float(i) * 1.6f, 0.7f, z}, 0.7f, 1.2f, "#D8B460", 7, {90, 0, 0});
    } else {  // a billboard facing the road
        // Here s points towards the road, the opposite of s in the city and factory functions,
        // where it points away. The coloured panel therefore lands on the side of the board that
        // faces the traffic.
        float s = x > 0 ? -1.0f : 1.0f;
        for (float dz : {-2.0f, 2.0f}) o.lit.Box({x, 3.0f, z + dz}, {0.25f, 6.0f, 0.25f}, "#6A6E74");
        o.lit.Box({x, 5.5f, z}, {0.3f, 3.0f, 6.5f}, "#F4F0E8");
        o.lit.Box({x + s * 0.2f, 5.5f, z}, {0.1f, 2.4f, 5.8f}, Pick(r, {"#E04A3A", "#3A7AE0", "#F0A020"}));
    }
}

void Cactus(Parts& p, Rng& r, float x, float z) {
    const std::string g = Pick(r, {"#4E8A4A", "#5A9A52", "#467E44"});
    float h = r.Float(3.5f, 6.0f);
    p.Cyl({x, h / 2, z}, 0.42f, h, g, 6);
    p.Ball({x, h, z}, 0.42f, g, 2, 6);
    // Each arm is dropped with a chance of one in four, independently, so a cactus may have two,
    // one or no arms. The arms reach out along z, parallel to the road, and the ball at each upper
    // end rounds off the cut cylinder.
    for (float s : {-1.0f, 1.0f}) {
        if (r.Chance(0.25f)) continue;
        float y = r.Float(h * 0.35f, h * 0.6f), up = r.Float(1.0f, 1.8f);
        p.Cyl({x, y, z + s * 0.6f}, 0.26f, 1.0f, g, 5, {90, 0, 0});
        p.Cyl({x, y + up / 2, z + s * 1.05f}, 0.26f, up, g, 5);
        p.Ball({x, y + up, z + s * 1.05f}, 0.26f, g, 2, 5);
    }
}

void DesertProp(Prop& o, Rng& r, float x, float z) {
    float roll = r.Float(0, 1);
    // The cone's argument after the number of sides is its top radius. Leaving it at zero gives a
    // point, while 0.6 here gives the rock a flat top.
    if (roll < 0.5f) Cactus(o.lit, r, x, z);
    else if (roll < 0.75f) o.lit.Cone({x, 0.8f, z}, r.Float(1.2f, 2.4f), 1.6f, Pick(r, {"#B86A40", "#A85A38", "#C88050"}), 5, 0.6f, {0, r.Float(0, 90), 0});
    else if (roll < 0.9f) o.lit.Ball({x, 0.4f, z}, r.Float(0.5f, 0.8f), "#9A8A50", 2, 6);
    else {  // a bleached skull on a post, a road-trip sign
        o.lit.Box({x, 1.4f, z}, {0.2f, 2.8f, 0.2f}, "#7A5A3A");
        o.lit.Box({x, 2.6f, z}, {0.15f, 1.0f, 1.6f}, "#E8D8B0");
    }
}

// Takes x as the position of the wall facing the road, not the centre, and lets the body grow away
// from the road. A random width can therefore never push a building towards the carriageway: x =
// -14 with w = 10 fills -14 to -24.
void Building(Prop& o, Rng& r, float x, float z, float w, float d, float h) {
    const float s = x > 0 ? 1.0f : -1.0f;
    const float cx = x + s * w / 2;
    const std::string wall = Pick(r, {"#B8B0A4", "#8C8C94", "#A48C78", "#C8C0B0", "#6E7A88", "#9AA4AE"});
    o.lit.Box({cx, h / 2, z}, {w, h, d}, wall);
    o.lit.Box({cx, h + 0.4f, z}, {w + 0.4f, 0.8f, d + 0.4f}, "#5A5C62");
    // The strips are 0.1 thick and centred 0.06 out, so they clear the wall by 0.01 and do not
    // fight with its surface.
    const float face = x - s * 0.06f;
    // One strip per storey, lit or dark as a whole. It stops short of the roof: with h = 12 there
    // are rows at 4.0 and 7.4, and the next at 10.8 is past the limit of 10.5.
    for (float y = 4.0f; y < h - 1.5f; y += 3.4f) {
        bool lit = r.Chance(0.3f);
        (lit ? o.glow : o.lit).Box({face, y, z}, {0.1f, 1.4f, d * 0.86f}, lit ? "#E8CC90" : "#2E3E58");
    }
    // Shop front.
    o.glow.Box({face, 1.5f, z}, {0.1f, 2.2f, d * 0.7f}, Pick(r, {"#F0E0B0", "#B0E0F0", "#F0C0C0"}));
    // The box's underside is at h + 0.8, which is exactly the top of the roof slab, so the two
    // heights must change together.
    if (r.Chance(0.4f)) o.lit.Box({cx, h + 2.0f, z + d * 0.2f}, {2.0f, 2.4f, 2.0f}, "#7A7E84");
}

void CityProp(Prop& o, Rng& r, float x, float z) {
    float roll = r.Float(0, 1);
    float s = x > 0 ? 1.0f : -1.0f;
    // A frontage drawn nearer than 14 m is moved out to 14. Trees ignore the drawn distance and
    // stand at 12, which lines them up in a row between the road and the frontages.
    if (roll < 0.7f) Building(o, r, s * std::max(std::abs(x), 14.0f), z, r.Float(10, 16), r.Float(9, 14), r.Float(12, 40));
    else Tree(o.lit, s * 12.0f, z, r.Float(4.5f, 6.0f), "#5A4632", "#4E8A44");
}

void WinterProp(Prop& o, Rng& r, float x, float z) {
    float roll = r.Float(0, 1);
    if (roll < 0.7f) Pine(o.lit, x, z, r.Float(6, 12), Pick(r, {"#2A5A44", "#2E6648", "#24503C"}), "#F4F8FC");
    else if (roll < 0.85f) {
        o.lit.Cone({x, 0.9f, z}, r.Float(1.4f, 2.4f), 1.8f, "#7A8088", 5, 0.5f, {0, r.Float(0, 90), 0});
        // The rock ends at 1.8 and this cap begins at 1.7, so the snow is sunk slightly into the
        // rock and does not float on it.
        o.lit.Cone({x, 1.9f, z}, 0.7f, 0.4f, "#F4F8FC", 5, 0.3f);
    } else o.lit.Rounded({x, 0.5f, z}, {r.Float(3, 5), 1.0f, r.Float(4, 8)}, 0.4f, "#EEF4FA");
}

// Builds the trunk as a chain of four straight pieces, each tilted a quarter of the lean more than
// the last, with px and h carrying the end of one piece to the start of the next. A lean of 16
// degrees gives 4, 8, 12 and 16, ending about 1.4 m to the side and 7.9 m up. The sign makes the
// palm lean away from the road.
void Palm(Parts& p, Rng& r, float x, float z) {
    float lean = r.Float(8, 18) * (x > 0 ? 1.0f : -1.0f), h = 0;
    float px = x;
    for (int i = 0; i < 4; ++i) {
        float a = lean * float(i + 1) / 4.0f * kPi / 180.0f;
        // Each piece is placed at its midpoint, 1 m along its direction, while px and h advance by
        // 2 m. The length of 2.05 makes the pieces overlap a little, so no gap opens at the bends.
        p.Cyl({px + std::sin(a) * 1.0f, h + std::cos(a) * 1.0f, z}, 0.26f - 0.03f * float(i), 2.05f, "#8A6A44", 5,
              {0, 0, -lean * float(i + 1) / 4.0f});
        px += std::sin(a) * 2.0f;
        h += std::cos(a) * 2.0f;
    }
    for (int k = 0; k < 6; ++k) {
        float a = float(k) * 60.0f + r.Float(0, 20);
        float rad = a * kPi / 180.0f;
        // Sine goes with x and cosine with z because a yaw of zero points along z. The position
        // and the yaw must come from the same angle, or the fronds would no longer radiate from
        // the crown. The pitch of 25 makes the outer ends droop.
        p.Box({px + std::sin(rad) * 1.5f, h - 0.3f, z + std::cos(rad) * 1.5f}, {0.6f, 0.06f, 3.2f},
              Pick(r, {"#3E8A3A", "#4E9A40"}), {25, a, 0});
    }
    p.Ball({px, h - 0.2f, z}, 0.35f, "#6A4A2A", 2, 5);
}

void BeachProp(Prop& o, Rng& r, float x, float z) {
    float roll = r.Float(0, 1);
    // Only the right side is limited. Every draw beyond 22 lands on 22, well short of the water's
    // edge at 26 that Backdrop lays down.
    if (x > 0) x = std::min(x, 22.0f);  // the sea starts beyond
    if (roll < 0.6f) Palm(o.lit, r, x, z);
    else if (roll < 0.8f) {  // a parasol and a towel
        o.lit.Cyl({x, 1.2f, z}, 0.06f, 2.4f, "#E0E0E0", 4);
        o.lit.Cone({x, 2.4f, z}, 1.6f, 0.6f, Pick(r, {"#E84A3A", "#3A8AE0", "#F0C020", "#40C080"}), 8);
        o.lit.Box({x + 1.2f, 0.02f, z}, {1.0f, 0.04f, 2.0f}, Pick(r, {"#F06080", "#60C0F0"}));
    } else o.lit.Ball({x, 0.5f, z}, r.Float(0.7f, 1.1f), "#5E9A48", 3, 6);
}

void Chimney(Parts& p, float x, float z, float h, float radius) {
    p.Cyl({x, h / 2, z}, radius, h, "#A8A4A0", 8);
    // The bands are 0.06 wider than the shaft so that they show outside it, and they are measured
    // from the top, so they stay near the rim at any height.
    for (float y : {h - 1.5f, h - 6.0f}) p.Cyl({x, y, z}, radius + 0.06f, 2.0f, "#C84A3A", 8);
}

// The jib runs along z, parallel to the road, so it never swings over the traffic. It takes up z -
// 9.5 to z + 19 with its counterweight, and the hook hangs to h - 10.5, so the height must be
// greater than that.
void Crane(Parts& p, float x, float z, float h) {
    const std::string y = "#E8B020";
    p.Box({x, h / 2, z}, {1.4f, h, 1.4f}, y);
    for (float yy = 4; yy < h; yy += 4) p.Box({x, yy, z}, {1.6f, 0.2f, 1.6f}, "#B88A18");
    p.Box({x, h + 0.6f, z + 6.0f}, {1.0f, 1.0f, 26.0f}, y);
    p.Box({x, h + 0.4f, z - 8.0f}, {1.6f, 1.6f, 3.0f}, "#707070");
    p.Box({x, h - 0.8f, z + 0.6f}, {1.8f, 1.8f, 1.8f}, "#D8D8D0");
    p.Box({x, h - 5.0f, z + 14.0f}, {0.06f, 10.0f, 0.06f}, "#303030");
    p.Box({x, h - 10.2f, z + 14.0f}, {0.6f, 0.6f, 0.6f}, "#C83A2A");
}

void FactoryProp(Prop& o, Rng& r, float x, float z) {
    float roll = r.Float(0, 1);
    float s = x > 0 ? 1.0f : -1.0f;
    if (roll < 0.3f) {  // containers, stacked
        // One to three containers. The remainder of i picks the column and the quotient picks the
        // layer, so the third goes on top of the first. The second column is on the side away from
        // the road.
        int n = r.Int(1, 4);
        for (int i = 0; i < n; ++i)
            o.lit.Box({x + s * float(i % 2) * 2.6f, 1.3f + 2.6f * float(i / 2), z}, {2.4f, 2.5f, 6.0f},
                      Pick(r, {"#C84A3A", "#3A6AB8", "#E8A030", "#3A9A6A", "#8A8A8A"}));
    } else if (roll < 0.55f) {  // a tank
        float rad = r.Float(2.5f, 4.0f);
        // As with the buildings, x is the edge nearest the road, and the centre is moved outwards
        // by the radius. The shed below does the same with half its width.
        o.lit.Cyl({x + s * rad, 3.0f, z}, rad, 6.0f, "#C8CCD0", 10);
        o.lit.Cone({x + s * rad, 6.6f, z}, rad, 1.2f, "#B0B4B8", 10);
    } else if (roll < 0.8f) {  // a shed
        float w = r.Float(10, 16), d = r.Float(10, 14), h = r.Float(6, 9);
        o.lit.Box({x + s * w / 2, h / 2, z}, {w, h, d}, Pick(r, {"#8A8478", "#9A9486", "#7A8088"}));
        o.lit.Box({x + s * w / 2, h + 0.3f, z}, {w + 0.6f, 0.6f, d + 0.6f}, "#5A6068");
        o.lit.Box({x - s * 0.05f, 2.5f, z}, {0.1f, 5.0f, d * 0.5f}, "#4A5058");
    } else {  // pipes on trestles beside the road
        for (float dz : {-4.0f, 0.0f, 4.0f}) o.lit.Box({x, 1.0f, z + dz}, {1.6f, 2.0f, 0.3f}, "#6A6A6A");
        o.lit.Cyl({x - 0.4f, 2.3f, z}, 0.35f, 10.0f, "#B8783A", 8, {90, 0, 0});
        o.lit.Cyl({x + 0.4f, 2.3f, z}, 0.3f, 10.0f, "#9AA0A8", 8, {90, 0, 0});
    }
}

void Fern(Parts& p, Rng& r, float x, float z) {
    const std::string g = Pick(r, {"#3E8A2E", "#4E9A36", "#2E7A2A"});
    for (int k = 0; k < 6; ++k) {
        float a = float(k) * 60.0f + r.Float(0, 25), rad = a * kPi / 180.0f;
        // The negative pitch lifts the outer ends, the reverse of the palm. Half the frond's
        // length times the sine of 35 is 0.98, so with its centre at 1.0 the inner end just meets
        // the ground beside the root.
        p.Box({x + std::sin(rad) * 1.5f, 1.0f, z + std::cos(rad) * 1.5f}, {0.5f, 0.06f, 3.4f}, g, {-35, a, 0});
    }
}

void Sauropod(Parts& p, float x, float z, float scale, const std::string& skin) {
    // Scales sizes and offsets but not the position itself, so the animal stays where it was put
    // and its legs still end at ground level at any scale.
    auto S = [&](float v) { return v * scale; };
    p.Ball({x, S(5.0f), z - S(1.3f)}, S(2.6f), skin, 4, 8);
    p.Ball({x, S(5.2f), z + S(1.3f)}, S(2.4f), skin, 4, 8);
    for (float dx : {-1.3f, 1.3f})
        for (float dz : {-1.8f, 1.8f}) p.Cyl({x + S(dx), S(2.0f), z + S(dz)}, S(0.6f), S(4.0f), skin, 6);
    // The neck's 40 degrees appear here and again in its rotation, and both must match. Its centre
    // is 3.5 along that direction and the head 7.0, the full length, which puts the head at about
    // 11.4 m for a scale of 1.
    const float c = std::cos(40 * kPi / 180), s = std::sin(40 * kPi / 180);
    p.Cyl({x, S(6.0f + 3.5f * c), z + S(2.8f + 3.5f * s)}, S(0.7f), S(7.0f), skin, 6, {40, 0, 0});
    p.Ball({x, S(6.0f + 7.0f * c), z + S(2.8f + 7.0f * s)}, S(0.9f), skin, 3, 6);
    // Beyond 90 degrees the point of the cone faces backwards and a little down, while its wide
    // end stays hidden inside the rear of the body.
    p.Cone({x, S(4.4f), z - S(6.6f)}, S(1.0f), S(8.0f), skin, 6, 0, {-105, 0, 0});
}

void Raptor(Parts& p, float x, float z, const std::string& skin) {
    p.Ball({x, 2.2f, z}, 1.0f, skin, 3, 7);
    p.Rounded({x, 3.1f, z + 1.2f}, {0.7f, 0.7f, 1.4f}, 0.2f, skin, {-20, 0, 0});
    p.Cone({x, 2.3f, z - 2.0f}, 0.5f, 3.0f, skin, 5, 0, {-95, 0, 0});
    for (float dx : {-0.45f, 0.45f}) p.Cyl({x + dx, 0.8f, z}, 0.22f, 1.7f, skin, 5);
}

void JurassicProp(Prop& o, Rng& r, float x, float z) {
    float roll = r.Float(0, 1);
    if (roll < 0.45f) Fern(o.lit, r, x, z);
    else if (roll < 0.75f) {  // a cycad: a thick trunk and a crown of fronds
        float h = r.Float(3, 5);
        o.lit.Cyl({x, h / 2, z}, 0.45f, h, "#6A5436", 6);
        for (int k = 0; k < 5; ++k) {
            float a = float(k) * 72.0f, rad = a * kPi / 180.0f;
            o.lit.Box({x + std::sin(rad) * 1.3f, h + 0.3f, z + std::cos(rad) * 1.3f}, {0.5f, 0.06f, 2.8f}, "#3E8A30",
                      {-20, a, 0});
        }
    } else if (roll < 0.9f) Tree(o.lit, x, z, r.Float(8, 12), "#5A4028", "#2E6A26");
    else Raptor(o.lit, x, z, Pick(r, {"#7A8A4A", "#8A6A3A"}));
}

void UnderseaProp(Prop& o, Rng& r, float x, float z) {
    float roll = r.Float(0, 1);
    const std::string c = Pick(r, {"#F0607A", "#F0A040", "#A060E0", "#F06040", "#E0E060"});
    if (roll < 0.35f) {  // branching coral
        for (int k = 0; k < 4; ++k) {
            float a = r.Float(-35, 35), b = r.Float(-35, 35), h = r.Float(2.5f, 4.5f);
            // These offsets keep the foot of every branch at the root whatever its tilt. With h =
            // 4, a = 30 and b = 0, tx is 1: the branch is centred 1 m to one side and its end ball
            // sits 2 m to that side.
            float tx = std::sin(a * kPi / 180) * h / 2, tz = std::sin(b * kPi / 180) * h / 2;
            o.lit.Cyl({x - tx, h / 2, z + tz}, 0.28f, h, c, 5, {b, 0, a});
            o.lit.Ball({x - tx * 2, h, z + tz * 2}, 0.45f, c, 2, 5);
        }
    } else if (roll < 0.55f) o.lit.Ball({x, 0.3f, z}, r.Float(1.4f, 2.2f), c, 3, 7);  // brain coral
    else if (roll < 0.85f) {  // kelp
        for (int k = 0; k < 3; ++k) {
            float h = r.Float(4, 8);
            o.lit.Box({x + float(k) * 0.7f, h / 2, z + r.Float(-0.5f, 0.5f)}, {0.35f, h, 0.08f},
                      Pick(r, {"#3A7A3A", "#5A7A2A"}), {0, r.Float(0, 90), r.Float(-6, 6)});
        }
    } else {  // a glowing anemone
        o.lit.Cyl({x, 0.4f, z}, 0.5f, 0.8f, "#8A4A8A", 6);
        o.glow.Ball({x, 0.9f, z}, 0.55f, "#60F0E0", 2, 6);
    }
    // This is drawn after the main choice and independently of it, so fish can accompany a prop of
    // any kind.
    if (r.Chance(0.35f)) {  // a small school of fish over it, swimming along the road
        const std::string fish = Pick(r, {"#F0A030", "#F0E040", "#60B0F0"});
        float y = r.Float(3, 7);
        for (int k = 0; k < 4; ++k) {
            float fx = x + r.Float(-1.5f, 1.5f), fy = y + r.Float(-0.8f, 0.8f), fz = z + r.Float(-2, 2);
            // A pitch of 90 turns the point of the cone towards positive z, the direction the
            // rider travels, and the smaller tail cone is placed behind it.
            o.lit.Cone({fx, fy, fz}, 0.22f, 0.8f, fish, 4, 0, {90, 0, 0});
            o.lit.Cone({fx, fy, fz - 0.5f}, 0.2f, 0.3f, fish, 3, 0, {-90, 0, 0});
        }
    }
}

Scatter ScatterOf(int location) {
    switch (location) {
    case kDesert: return DesertProp;
    case kCity: return CityProp;
    case kWinter: return WinterProp;
    case kBeach: return BeachProp;
    case kFactory: return FactoryProp;
    case kJurassic: return JurassicProp;
    case kUndersea: return UnderseaProp;
    // The highway has no case of its own and arrives here, as does any number outside the list.
    default: return HighwayProp;
    }
}

// Props in rows either side; the End piece keeps them on the land at both ends of its bridge.
void ScatterProps(int location, int perSide, Rng& r, Scenery& out, float nearX = kPropNear, float farX = 45,
                  bool onLandOnly = false, float onlySide = 0) {
    Scatter scatter = ScatterOf(location);
    for (float side : {-1.0f, 1.0f}) {
        // Zero means both sides. The exact comparison is sound because callers pass precisely 1 or
        // -1.
        if (onlySide != 0 && side != onlySide) continue;
        for (float z : Spread(r, perSide, -kHalfLength + 8, kHalfLength - 8)) {
            // Skipped places are not moved elsewhere, so a piece with a bridge ends up with fewer
            // props than perSide asks for.
            if (onLandOnly && std::abs(z) < kBridgeHalf + 3) continue;
            // A fresh Prop for each place keeps every item as its own entry in out.props, with its
            // lit and glowing parts together.
            Prop p;
            scatter(p, r, side * r.Float(nearX, farX), z);
            out.props.push_back(std::move(p));
        }
    }
}

// --- backdrop: large and far, beyond the props ----------------------------------------------

void Backdrop(int location, Rng& r, Parts& p) {
    const Palette& c = PaletteOf(location);
    // Two shapes a side, one in each half of the piece, each wholly inside the piece's length.
    constexpr float kMaxRadius = 24;
    for (float side : {-1.0f, 1.0f}) {
        for (int half = 0; half < 2; ++half) {
            float x = side * r.Float(75, 115);
            // Draws a centre along z for a shape of this radius. The outer limit keeps it inside
            // the piece, while the inner one lets it cross the middle by up to 0.7 of its radius.
            // The range is the right way round only while kHalfLength exceeds 1.3 times the
            // radius, or 31.2 at the cap of 24. The cap applies only to placement, so the cases
            // must limit the shape they draw themselves.
            auto at = [&](float radius) {
                radius = std::min(radius, kMaxRadius);
                return half == 0 ? r.Float(-kHalfLength + radius, -radius * 0.3f) : r.Float(radius * 0.3f, kHalfLength - radius);
            };
            switch (location) {
            case kDesert: {
                float rad = r.Float(14, 22), h = r.Float(14, 26), z = at(rad);
                // The wide top radius makes a flat-topped hill, and the cap on it is slightly
                // wider, 0.84 against 0.82 of the radius, so that it forms a ledge.
                p.Cone({x, h / 2, z}, rad, h, "#C0683E", 7, rad * 0.82f, {0, r.Float(0, 60), 0});
                p.Cone({x, h + 0.8f, z}, rad * 0.84f, 1.6f, "#A85434", 7, rad * 0.78f);
                break;
            }
            case kCity: {
                float h = r.Float(45, 85), wx = r.Float(14, 20), wz = r.Float(14, 20);
                p.Box({x, h / 2, at(wz / 2)}, {wx, h, wz}, Pick(r, {"#7A8A9C", "#8A94A0", "#6A7484"}));
                break;
            }
            case kWinter: {
                // With heights from 40 to 60 the cap of 24 always decides the radius, so only the
                // height varies from one mountain to the next.
                float h = r.Float(40, 60), rad = std::min(h * 0.6f, kMaxRadius), z = at(rad);
                p.Cone({x, h / 2, z}, rad, h, "#7A8494", 6, 0, {0, r.Float(0, 60), 0});
                // The snow begins at 0.675h, where the mountain has narrowed to 0.325 of its
                // radius. At 0.33 the cap is just wider, so it covers the rock and does not sink
                // into it.
                p.Cone({x, h * 0.84f, z}, rad * 0.33f, h * 0.33f, "#F4F8FC", 6, 0);
                break;
            }
            case kBeach: {
                // This leaves the switch and not the loops. The distance for this side has already
                // been drawn by then.
                if (side > 0) break;  // the sea
                float rad = r.Float(18, 24);
                p.Cone({x, 5, at(rad)}, rad, 10, "#D8C48A", 7, 0);
                break;
            }
            case kFactory: {
                // The depth is chosen for the cooling tower's radius of 9, the larger of the two
                // shapes that share this z, so both stay inside the piece.
                float z = at(9);
                Chimney(p, x, z, r.Float(30, 45), 2.5f);
                p.Cone({x + side * 20, 9, z}, 9, 18, "#A8A8A4", 10, 6.5f);  // a cooling tower
                break;
            }
            case kJurassic: {
                // The height is at least 25, so the radius always comes out at the cap of 24 and
                // taller hills are simply steeper.
                float h = r.Float(25, 40), rad = std::min(h, kMaxRadius);
                p.Cone({x, h / 2, at(rad)}, rad, h, "#4A6A34", 7, rad * 0.12f, {0, r.Float(0, 60), 0});
                break;
            }
            case kUndersea: {
                float rad = r.Float(18, 24);
                p.Cone({x, 8, at(rad)}, rad, 16, "#2A4A66", 6, 3, {0, r.Float(0, 60), 0});
                break;
            }
            default: {
                float rad = r.Float(18, 24);
                p.Cone({x, 7, at(rad)}, rad, r.Float(10, 18), c.groundFar, 7, 0, {0, r.Float(0, 60), 0});
                break;
            }
            }
        }
    }
    if (location == kBeach) {
        // The sea on the right, with a line of surf.
        const int cuts = int(kPieceLength / kSegment);
        // The sheet runs from x = 26 to the edge of the ground, hence the midpoint and the width.
        // The surf covers 26.0 to 27.2 and lies 0.01 higher so that it shows on top of the water.
        p.Plane({(26 + kGroundHalf) / 2, 0.02f, 0}, kGroundHalf - 26, kPieceLength, "#2E8AC0", 4, cuts);
        p.Plane({26.6f, 0.03f, 0}, 1.2f, kPieceLength, "#E8F4F8", 1, cuts);
    }
    // The ribs start half a step in from the end, so the spacing continues across to the next
    // piece as long as the piece length is a multiple of 20.
    if (location == kUndersea) {
        // Ribs of the glass tube, every 20 m.
        for (float z = -kHalfLength + 10; z < kHalfLength; z += 20)
            p.Arch({0, 0, z}, 12.6f, 13.2f, 0.5f, 0, 180, "#3AA8C0", 10);
    }
}

// --- structures per piece --------------------------------------------------------------------

void Gateway(int location, Rng& r, Scenery& s) {
    Parts& p = s.structure;
    switch (location) {
    case kHighway:
        Overpass(p, 5, "#A4A6AA", "#8A8C90");
        break;
    case kCity:
        Overpass(p, -10, "#8E9098", "#6E7078");
        Overpass(p, 20, "#8E9098", "#6E7078");
        // A zebra crossing under the first bridge.
        for (float x = -6.3f; x < 6.5f; x += 1.4f) p.Plane({x, 0.016f, -30}, 0.7f, 4.0f, "#F2F2F2");
        break;
    case kDesert:  // a canyon cut: rock walls close beside the road
        for (float side : {-1.0f, 1.0f})
            for (float z = -30; z <= 30; z += 15) {
                float h = r.Float(10, 16);
                // Rocks 20 m across at the foot stand 15 m apart, so they overlap into a closed
                // wall. Their inner edge comes to about 12 m from the middle of the road.
                p.Cone({side * 22, h / 2, z}, 10, h, Pick(r, {"#B8643A", "#C87448"}), 6, 8.5f, {0, r.Float(0, 60), 0});
            }
        break;
    case kWinter:  // a timber gate with a sign, and snow on its beam
        Gantry(p, 0, 7.5f, "#7A5430");
        p.Box({0, 8.6f, 0}, {23.0f, 0.5f, 0.9f}, "#F4F8FC");
        p.Box({0, 6.4f, -0.4f}, {8, 1.6f, 0.15f}, "#C83A2A");
        break;
    case kBeach:  // a gate of palms with a banner
        for (float side : {-1.0f, 1.0f}) {
            // Palm leans away from the road according to the sign of x, so the four trunks open
            // outwards and leave the way through clear.
            Palm(p, r, side * 10.5f, -2);
            Palm(p, r, side * 10.5f, 2);
        }
        p.Box({0, 7.0f, 0}, {19, 0.2f, 0.2f}, "#8A6A44");
        p.Box({0, 6.2f, 0}, {7, 1.4f, 0.1f}, "#F06A3A");
        break;
    case kFactory:  // a pipe bridge over the road
        Gantry(p, 0, 7.6f, "#6A6E74");
        Gantry(p, 6, 7.6f, "#6A6E74");
        for (float dy : {0.6f, 1.4f})
            for (float dx = -50; dx < 50; dx += 20)
                p.Cyl({dx + 10, 7.6f + dy, 3}, 0.4f, 20, dy < 1 ? "#B8783A" : "#9AA0A8", 8, {0, 0, 90});
        break;
    case kJurassic:  // a ribcage over the road
        // Five ribs, from z = -16 to 10. The arc stops 8 degrees short of the horizontal on each
        // side, so the rib ends hang about 1.8 m above the ground. The spine at 13.6 runs through
        // the tops of the arches.
        for (float z = -16; z <= 16; z += 6.5f) p.Arch({0, 0, z}, 13.0f, 13.9f, 1.0f, 8, 172, "#E8DCC0", 10);
        p.Cyl({0, 13.6f, 0}, 0.7f, 40, "#D8CCB0", 8, {90, 0, 0});
        break;
    case kUndersea:  // a long glass tube with a brighter frame
        for (float z = -kHalfLength; z < kHalfLength; z += kSegment)
            s.glass.Arch({0, 0, z + kSegment / 2}, 12.7f, 12.9f, kSegment, 0, 180, "#A8F0FF", 10);
        for (float z : {-40.0f, 40.0f}) p.Arch({0, 0, z}, 12.5f, 13.6f, 1.2f, 0, 180, "#E0F0F4", 10);
        break;
    }
}

// Sets four plots along one side only, and DressPiece scatters its props on the other, so that
// trees do not grow through the houses. Each plot becomes its own entry in s.props.
void Village(int location, Rng& r, Scenery& s, float side) {
    for (float z : Spread(r, 4, -40, 40)) {
        Prop o;
        float x = side * r.Float(16, 26);
        switch (location) {
        case kDesert:  // adobe houses
            o.lit.Box({x, 2.2f, z}, {6, 4.4f, 6}, "#D8A878");
            o.lit.Box({x - side * 3.05f, 1.1f, z}, {0.1f, 2.2f, 1.2f}, "#5A3A2A");
            for (float dz : {-1.6f, 1.6f}) o.lit.Cyl({x - side * 3.0f, 4.0f, z + dz}, 0.12f, 1.0f, "#7A5A3A", 4, {0, 0, 90});
            break;
        case kCity: {
            float h = r.Float(5, 8), d = r.Float(8, 12);
            Building(o, r, side * 14, z, 9, d, h);
            // The awning reaches from 12.6 to 14.0, where it meets the frontage passed to Building
            // just above. Moving one means moving the other.
            o.lit.Box({side * 13.3f, 3.4f, z}, {1.4f, 0.12f, d * 0.8f}, Pick(r, {"#C83A3A", "#3A8A5A", "#3A6AB8"}));
            break;
        }
        case kWinter:
            House(o.lit, x, z, 6, 7, 4, "#8A5A3A", "#F4F8FC");
            o.lit.Box({x, 5.5f, z + 2}, {0.6f, 2.0f, 0.6f}, "#6A6A6A");
            break;
        case kBeach:
            House(o.lit, side > 0 ? std::min(x, 22.0f) : x, z, 4, 4, 3, Pick(r, {"#F0A0A0", "#A0D0F0", "#F0E090", "#A0E0B0"}), "#C8A060");
            break;
        case kFactory:
            FactoryProp(o, r, x, z);
            break;
        case kJurassic:  // a camp of huts behind a fence
            // A hut's near wall is at 14 m at the closest, since x is at least 16 and the hut is 4
            // wide. The fence at 13.5 therefore always stays between it and the road.
            House(o.lit, x, z, 4, 4, 3, "#8A7A5A", "#6A8A3A");
            // An electric fence between the camp and the road: posts, wires and warning lamps.
            for (float dz = -7; dz <= 7; dz += 3.5f) o.lit.Box({side * 13.5f, 1.6f, z + dz}, {0.25f, 3.2f, 0.25f}, "#5A5A5A");
            for (float y : {1.0f, 2.0f, 3.0f}) o.lit.Box({side * 13.5f, y, z}, {0.05f, 0.05f, 14}, "#9A9A9A");
            for (float dz : {-7.0f, 7.0f}) o.glow.Box({side * 13.5f, 3.35f, z + dz}, {0.3f, 0.2f, 0.3f}, "#F0E060");
            break;
        case kUndersea: {  // habitat domes with lit portholes
            float rad = r.Float(3, 5);
            // The ball is centred at ground level, so its lower half is buried and only a dome of
            // height rad shows.
            o.lit.Ball({x, 0, z}, rad, "#C8D8E0", 4, 8);
            o.glow.Box({x - side * rad * 0.72f, rad * 0.55f, z}, {0.3f, 0.6f, rad * 0.8f}, "#F0E080");
            break;
        }
        default:
            House(o.lit, x, z, 7, 6, 4, Pick(r, {"#E8E0D0", "#D8C8A8", "#C8D0D8"}), Pick(r, {"#A84A3A", "#6A4A3A"}));
            break;
        }
        s.props.push_back(std::move(o));
    }
}

void Landmark(int location, Rng& r, Scenery& s) {
    Parts& p = s.structure;
    // Drawn for every location, even those that do not use it.
    const float side = r.Chance(0.5f) ? 1.0f : -1.0f;
    switch (location) {
    case kHighway:  // a sign gantry
        Gantry(p, 10, 7.0f, "#8A9098");
        for (float x : {-4.0f, 4.0f}) {
            // The sign hangs just in front of the gantry's beam, whose near face is at z = 9.7,
            // and the white bars are nearer still to the approaching rider.
            p.Box({x, 7.5f, 9.6f}, {6, 2.6f, 0.15f}, "#2E7A4A");
            p.Box({x, 7.9f, 9.5f}, {4.5f, 0.3f, 0.05f}, "#F4F4F4");
            p.Box({x, 7.2f, 9.5f}, {3.0f, 0.3f, 0.05f}, "#F4F4F4");
        }
        break;
    case kDesert: {  // a filling station under a lit canopy
        float x = side * 20;
        p.Box({x, 5.0f, 0}, {10, 0.6f, 16}, "#E8E8E8");
        // The panel fills 4.6 to 4.7 and so lies directly against the underside of the canopy.
        s.glow.Box({x, 4.65f, 0}, {9, 0.1f, 15}, "#F8F0D0");
        for (float dz : {-5.0f, 5.0f}) p.Box({x, 2.4f, dz}, {0.5f, 4.8f, 0.5f}, "#C83A2A");
        for (float dz : {-3.0f, 3.0f}) p.Box({x, 0.8f, dz}, {0.8f, 1.6f, 0.6f}, "#3A6AB8");
        p.Box({x + side * 10, 2.0f, 0}, {7, 4, 9}, "#E8D8B0");
        p.Box({side * 12.5f, 5.0f, -14}, {0.3f, 10, 0.3f}, "#6A6A6A");
        s.glow.Box({side * 12.5f, 9.5f, -14}, {0.4f, 2.0f, 3.0f}, "#F0C040");
        break;
    }
    case kCity: {  // a tower on a plaza
        float x = side * 24;
        p.Box({x, 0.1f, 0}, {18, 0.2f, 30}, "#B8B4AC");
        p.Box({x, 35, 0}, {12, 70, 12}, "#5E7A98");
        // The tower is 12 m wide, so its road face is 6 m from the centre and the bands are set at
        // 6.05 to show on it. They run from 4 to 64, sixteen in all.
        for (float y = 4; y < 68; y += 4) p.Box({x - side * 6.05f, y, 0}, {0.1f, 0.5f, 12.2f}, "#A8C0D8");
        p.Box({x, 72, 0}, {6, 4, 6}, "#4A5A6A");
        s.glow.Box({x, 75, 0}, {0.8f, 2, 0.8f}, "#F04040");
        break;
    }
    case kWinter: {  // a frozen lake with a cabin
        float x = side * 35;
        // The ice reaches from 17 to 53 m off the road, and the cabin's near wall is at 54.5, just
        // past the far shore.
        p.Plane({x, 0.01f, 0}, 36, 70, "#BCDCEC", 3, 7);
        House(p, side * 58, 10, 7, 8, 4.5f, "#7A4A2A", "#F4F8FC");
        break;
    }
    case kBeach: {  // a lighthouse on the left shore (the sea is on the right)
        float x = -30;
        p.Cone({x, 9, 0}, 2.4f, 18, "#F4F4F0", 10, 1.6f);
        for (float y : {4.0f, 10.0f}) p.Cone({x, y, 0}, 2.4f - y * 0.045f, 2.4f, "#D83A2A", 10, 2.3f - y * 0.045f);
        p.Cyl({x, 19, 0}, 1.7f, 2.0f, "#3A3A3A", 10);
        s.glow.Cyl({x, 19, 0}, 1.5f, 1.6f, "#FFF0B0", 10);
        p.Cone({x, 20.8f, 0}, 1.9f, 1.6f, "#D83A2A", 10);
        break;
    }
    case kFactory:  // cranes over a yard
        Crane(p, side * 20, -10, 26);
        Crane(p, side * 34, 20, 32);
        break;
    case kJurassic:  // a herd of long necks, and a volcano close by
        Sauropod(p, side * 26, -15, 1.0f, "#6A7A5A");
        Sauropod(p, side * 34, 18, 1.3f, "#7A6A4A");
        Sauropod(p, -side * 30, 0, 0.8f, "#5A6A5A");
        p.Cone({-side * 70, 15, 0}, 30, 30, "#4A3A30", 8, 5);
        // The volcano is 30 high with a top radius of 5, and this disc rests on that rim. If the
        // cone changes, the height and radius here must follow.
        s.glow.Cone({-side * 70, 30.2f, 0}, 5, 0.4f, "#F06020", 8, 4.5f);
        break;
    case kUndersea: {  // a shipwreck
        float x = side * 28;
        p.Box({x, 2.0f, 0}, {7, 5, 24}, "#6A4A34", {0, 15, side * 14});
        p.Cone({x + side * 1.0f, 2.4f, 13.5f}, 3.4f, 6, "#6A4A34", 4, 0, {90, 60, 0});
        p.Cyl({x, 8, -2}, 0.3f, 10, "#5A3A2A", 5, {0, 0, side * 20});
        break;
    }
    }
}

}  // namespace

std::string GapColour(int location) {
    static const std::vector<std::string> colours = {"#3A7BBF", "#B08A5A", "#2F5E7A", "#BFDDF0",
                                                     "#3FB8C8", "#5A7A3A", "#4A6A3A", "#0E2A44"};
    // Numbers outside the list are pulled to the nearest end, so the lookup cannot run past the
    // vector. The upper limit of 7 is tied to the eight entries.
    return colours[size_t(std::clamp(location, 0, 7))];
}

std::string LampColour(int location) {
    static const std::vector<std::string> colours = {"#FFF2D0", "#FFE0B0", "#FFF6E0", "#E0F0FF",
                                                     "#FFE8C0", "#FFB050", "#FFC060", "#80F0FF"};
    return colours[size_t(std::clamp(location, 0, 7))];
}

// All random choices come from the one generator r, in this order, so adding or removing a draw
// anywhere changes everything chosen after it. Results are added to out, and nothing already in it
// is cleared.
void DressPiece(int location, int kind, Rng& r, Scenery& out) {
    Backdrop(location, r, out.structure);
    // Drawn for every kind of piece. Kinds 2 and 5 use it with opposite signs, so for the same
    // draw their villages stand on opposite sides.
    const float villageSide = r.Chance(0.5f) ? 1.0f : -1.0f;
    switch (kind) {
    case kStart:
        Gateway(location, r, out);
        ScatterProps(location, 6, r, out);
        break;
    case 2:
    case 5:
        Village(location, r, out, kind == 2 ? villageSide : -villageSide);
        // The sign here must stay the reverse of the one passed to Village, or props and houses
        // would share a side.
        ScatterProps(location, 8, r, out, kPropNear, 45, false, kind == 2 ? -villageSide : villageSide);
        break;
    case 3:
        Landmark(location, r, out);
        ScatterProps(location, 6, r, out);
        break;
    case 4:
        ScatterProps(location, 16, r, out, kPropNear, 40);
        // The highest count of all, in a slightly narrower band that ends at 40 m, which makes
        // this the densest piece.
        break;
    case 6:
        ScatterProps(location, 6, r, out);
        break;
    case kEnd:
        // The final true leaves out places on or near the bridge, so only part of the ten per side
        // are built.
        ScatterProps(location, 10, r, out, kPropNear, 45, true);
        break;
    default:
        ScatterProps(location, 10, r, out);
        break;
    }
    // On the End piece the sign moves to z = -40, so the rider meets it early in the piece.
    if (location == kHighway && (kind == 1 || kind == 5 || kind == kEnd)) RoadSign(out.structure, 1, kind == kEnd ? -40 : 30, "#2E7A4A");
    // Reflectors on every other rail post: white on the right, amber on the left.
    for (float z = -kHalfLength + 10; z < kHalfLength; z += 20)
        for (float side : {-1.0f, 1.0f})
            out.glow.Box({side * (kRailX - 0.07f), 0.68f, z}, {0.04f, 0.14f, 0.12f}, side > 0 ? "#E8E8E0" : "#F0A830");
    // Lamps: every piece of the city, and the sixth piece of every location.
    if (location == kCity || kind == 6) {
        const std::string post = location == kJurassic ? "#5A4430" : "#5A5E66";
        // Lamps are 25 m apart and start half a step in, so the rhythm carries over to the next
        // piece when the length is a multiple of 25.
        for (float z = -kHalfLength + 12.5f; z < kHalfLength; z += 25) {
            Prop lamp;
            // Neighbouring lamps differ by one in the quotient, so they alternate sides: z = -37.5
            // gives 62 / 25 = 2, the right, and z = -12.5 gives 87 / 25 = 3, the left. Adding 100
            // keeps the number positive for z above -100, since integer division rounds towards
            // zero and would spoil the pattern around it.
            Lamp(lamp, (int(z + 100) / 25) % 2 == 0 ? 1.0f : -1.0f, z, post, LampColour(location));
            out.props.push_back(std::move(lamp));
        }
    }
}

}  // namespace models::roads
