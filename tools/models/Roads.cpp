// Road pieces: 100 m long, origin at the centre, the rider riding towards +z. Every piece has the
// same cross-section at both ends (asphalt, lines, shoulders, verge, rails, ground), so any two
// pieces join seamlessly; what stands beside the road is the location's (RoadProps.cpp).

#include "tools/models/Families.h"
#include "tools/models/RoadKit.h"
#include "tools/models/RoadScenery.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace models {

// Tunnels, trains, the checkpoint gantry and the skies (RoadExtras.cpp); the check stops the
// build on a bad name before anything is written.
void CheckRoadExtras(const Context& ctx, const std::set<std::string>& tunnels, const std::set<std::string>& trains);
void WriteRoadExtras(const Context& ctx, const std::set<std::string>& tunnels, const std::set<std::string>& trains);

namespace roads {
namespace {

const char* kTable = "ExcelData/TerrainLotExcelData.json";

struct PieceName {
    int location = -1;
    int kind = -1;
};

// "<Location>_Start", "<Location>_End" or "<Location>_Road<1..6>".
bool ParsePiece(const std::string& name, PieceName& out) {
    auto cut = name.find('_');
    if (cut == std::string::npos) return false;
    std::string loc = name.substr(0, cut), rest = name.substr(cut + 1);
    const auto& names = LocationNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == loc) out.location = int(i);
    if (out.location < 0) return false;
    if (rest == "Start") out.kind = kStart;
    else if (rest == "End") out.kind = kEnd;
    else if (rest.size() == 5 && rest.starts_with("Road") && rest[4] >= '1' && rest[4] <= '6') out.kind = rest[4] - '0';
    return out.kind >= 0;
}

// The drivable surface, its markings, the shoulders, verge, rails and ground. With a bridge the
// verge and ground give way to a deck over a gap between -kBridgeHalf and kBridgeHalf.
void BuildCrossSection(int location, bool bridge, Parts& road) {
    const Palette& c = PaletteOf(location);
    const int cuts = int(kPieceLength / kSegment);
    road.Plane({0, 0, 0}, kRoadHalf * 2, kPieceLength, c.asphalt, 2, cuts);
    for (float side : {-1.0f, 1.0f}) {
        float shoulder = (kRoadHalf + kShoulderHalf) / 2, verge = (kShoulderHalf + kVergeHalf) / 2;
        road.Plane({side * shoulder, 0, 0}, kShoulderHalf - kRoadHalf, kPieceLength, c.shoulder, 1, cuts);
        // Edge lines, solid.
        road.Plane({side * (kRoadHalf - 0.25f), 0.015f, 0}, 0.16f, kPieceLength, c.line, 1, cuts);
        // Dashed lane lines between the two lanes of each side: 4 m dashes every 10 m.
        for (int k = 0; k < cuts; ++k)
            road.Plane({side * kLaneWidth, 0.015f, -kHalfLength + 5 + kSegment * float(k)}, 0.14f, 4, c.line);
        // Solid centre line, doubled.
        road.Plane({side * 0.14f, 0.015f, 0}, 0.12f, kPieceLength, c.centre, 1, cuts);
        // Rails: a beam cut into segments and posts, kept at the ends so neighbours meet.
        for (int k = 0; k < cuts; ++k) {
            float z = -kHalfLength + kSegment * (float(k) + 0.5f);
            road.Box({side * kRailX, 0.68f, z}, {0.1f, 0.34f, kSegment}, c.rail);
            road.Box({side * (kRailX + 0.1f), 0.38f, z - kSegment / 2 + 0.1f}, {0.14f, 0.76f, 0.14f}, c.post);
        }
        const float groundMid = (kVergeHalf + kGroundHalf) / 2, groundWidth = kGroundHalf - kVergeHalf;
        if (!bridge) {
            road.Plane({side * verge, 0, 0}, kVergeHalf - kShoulderHalf, kPieceLength, c.verge, 1, cuts);
            road.Plane({side * groundMid, -0.03f, 0}, groundWidth, kPieceLength, c.ground, 4, cuts);
            continue;
        }
        // Land at both ends of the bridge, the gap between.
        const float land = kHalfLength - kBridgeHalf;
        const int landCuts = int(land / kSegment);
        for (float end : {-1.0f, 1.0f}) {
            float z = end * (kBridgeHalf + land / 2);
            road.Plane({side * verge, 0, z}, kVergeHalf - kShoulderHalf, land, c.verge, 1, landCuts);
            road.Plane({side * groundMid, -0.03f, z}, groundWidth, land, c.ground, 4, landCuts);
            // The bank down to the gap.
            road.Box({side * (kShoulderHalf + kGroundHalf) / 2, -1.6f, end * (kBridgeHalf + 0.6f)},
                     {kGroundHalf - kShoulderHalf, 3.2f, 1.2f}, c.groundFar);
        }
    }
    if (!bridge) return;
    road.Plane({0, -3.0f, 0}, kGroundHalf * 2, kBridgeHalf * 2, GapColour(location), 6, int(kBridgeHalf * 2 / kSegment));
    // The deck under the road, its edge beams, parapets and piers.
    const int deckCuts = int(kBridgeHalf * 2 / kSegment);
    for (int k = 0; k < deckCuts; ++k) {
        float z = -kBridgeHalf + kSegment * (float(k) + 0.5f);
        road.Box({0, -0.75f, z}, {19.0f, 1.4f, kSegment}, "#8C8E92");
        for (float side : {-1.0f, 1.0f}) road.Box({side * 9.25f, 0.45f, z}, {0.5f, 0.9f, kSegment}, "#B4B6BA");
    }
    for (float z : {-kBridgeHalf / 2, kBridgeHalf / 2})
        for (float side : {-1.0f, 1.0f}) road.Box({side * 5.0f, -2.0f, z}, {1.6f, 2.6f, 2.4f}, "#7A7C80");
}

void WritePiece(const Context& ctx, const std::string& name, const PieceName& piece) {
    Rng rng(Hash(name));
    Parts road;
    BuildCrossSection(piece.location, piece.kind == kEnd, road);
    Scenery scenery;
    DressPiece(piece.location, piece.kind, rng, scenery);
    road.Append(scenery.structure);
    const std::string roadMesh = WriteMesh(ctx, name + "_Road", road, kLitShade);
    const std::string glassMesh = scenery.glass.empty() ? "" : WriteMesh(ctx, name + "_Glass", scenery.glass);

    for (bool low : {false, true}) {
        const std::string pieceName = low ? name + "_low" : name;
        // The twin keeps every other prop.
        Parts props, lamps;
        for (size_t i = 0; i < scenery.props.size(); ++i) {
            if (low && i % 2 == 1) continue;
            props.Append(scenery.props[i].lit);
            lamps.Append(scenery.props[i].glow);
        }
        lamps.Append(scenery.glow);
        Json root = Node(pieceName);
        AddChild(root, RendererNode("Road", roadMesh, "Lit"));
        if (!props.empty()) AddChild(root, RendererNode("Props", WriteMesh(ctx, pieceName + "_Props", props, kLitShade), "Lit"));
        if (!lamps.empty()) AddChild(root, RendererNode("Lamps", WriteMesh(ctx, pieceName + "_Lamps", lamps), "Unlit"));
        if (!glassMesh.empty()) AddChild(root, RendererNode("Glass", glassMesh, "materials/roads/Glass"));
        // Wider than the road, so what a crash throws over the rails lands.
        AddChild(root, ColliderNode("Ground", 0, {0, -0.5f, 0}, {80.0f, 1.0f, kPieceLength}));
        AddChild(root, ColliderNode("RailLeft", 11, {-kRailX, 0.5f, 0}, {0.3f, 1.0f, kPieceLength}));
        AddChild(root, ColliderNode("RailRight", 11, {kRailX, 0.5f, 0}, {0.3f, 1.0f, kPieceLength}));
        WriteJson(ctx.out / "prefabs" / (pieceName + ".json"), root);
    }
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "models: %s: %s\n", kTable, what.c_str());
    std::exit(1);
}

}  // namespace
}  // namespace roads

void WriteRoads(const Context& ctx) {
    using namespace roads;
    const Json rows = ReadJson(ctx.config / kTable);
    if (!rows.is_array()) Fail("expected an array of rows");
    // Check every name before writing anything.
    std::map<std::string, PieceName> pieces;
    std::set<std::string> tunnels, trains;
    size_t rowIndex = 0;
    auto text = [&](const Json& row, const char* key) {
        auto it = row.find(key);
        if (it == row.end() || it->is_null()) return std::string();
        if (!it->is_string()) Fail("row " + std::to_string(rowIndex) + ", " + key + ": expected a name");
        return it->get<std::string>();
    };
    auto piece = [&](const std::string& name, size_t row, const char* key) {
        if (name.empty()) return;
        PieceName p;
        if (!ParsePiece(name, p)) Fail("row " + std::to_string(row) + ", " + key + ": no road piece is named '" + name + "'");
        pieces[name] = p;
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        rowIndex = i;
        if (!row.is_object()) Fail("row " + std::to_string(i) + ": expected an object");
        piece(text(row, "startRoadPart"), i, "startRoadPart");
        piece(text(row, "endRoadPartStr"), i, "endRoadPartStr");
        if (auto it = row.find("innerRoadsStr"); it != row.end()) {
            if (!it->is_array()) Fail("row " + std::to_string(i) + ", innerRoadsStr: expected a list of names");
            for (const Json& inner : *it) piece(inner.is_string() ? inner.get<std::string>() : inner.dump(), i, "innerRoadsStr");
        }
        if (std::string t = text(row, "tunnelObj"); !t.empty()) tunnels.insert(t);
        if (std::string t = text(row, "trainObj"); !t.empty()) trains.insert(t);
    }
    CheckRoadExtras(ctx, tunnels, trains);
    for (const auto& [name, p] : pieces) WritePiece(ctx, name, p);
    WriteRoadExtras(ctx, tunnels, trains);
}

}  // namespace models
