/*
 * Turns short shape calls into JSON parts, then into mesh files and the nodes that refer to them.
 * A caller fills a Parts list and passes it to WriteMesh, which shades the colours, saves the file
 * and returns the address that RendererNode stores. The location tables here are read by index, so
 * their orders must agree.
 */
#include "tools/models/RoadKit.h"

#include <algorithm>
#include <cmath>

namespace models::roads {

// FNV-1a over the bytes; unsigned 32-bit overflow wraps by definition. The result seeds Rng, so
// changing this function moves whatever is scattered from a name. Reading the bytes as unsigned
// char keeps values above 127 the same on every platform.
uint32_t Hash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

void Parts::Box(V3 p, V3 size, const std::string& c, V3 rot) { Add(models::Box(p, size, c, rot)); }

void Parts::Rounded(V3 p, V3 size, float radius, const std::string& c, V3 rot) {
    Json part = models::RoundedBox(p, size, radius, c, rot);
    part["segments"] = 1;
    Add(std::move(part));
}

void Parts::Cyl(V3 p, float radius, float height, const std::string& c, int sides, V3 rot) {
    Add(models::Cylinder(p, radius, height, c, "y", sides, rot));
}

// Starts from a cylinder part along y and overwrites its shape, so the radius, height and sides
// keys carry over.
void Parts::Cone(V3 p, float radius, float height, const std::string& c, int sides, float radiusTop, V3 rot) {
    Json part = models::Cylinder(p, radius, height, c, "y", sides, rot);
    part["shape"] = "cone";
    part["radiusTop"] = radiusTop;
    Add(std::move(part));
}

void Parts::Ball(V3 p, float radius, const std::string& c, int rings, int sectors) {
    Add(models::Sphere(p, radius, c, rings, sectors));
}

void Parts::Plane(V3 p, float sizeX, float sizeZ, const std::string& c, int cellsX, int cellsZ) {
    Json part = {{"shape", "plane"}, {"position", {p[0], p[1], p[2]}}, {"size", {sizeX, 0, sizeZ}}, {"color", c}};
    // Cell counts are written only when a side is really divided; a missing key means one cell.
    if (cellsX > 1) part["cellsX"] = cellsX;
    if (cellsZ > 1) part["cellsZ"] = cellsZ;
    Add(std::move(part));
}

void Parts::Arch(V3 p, float inner, float outer, float depth, float fromDeg, float toDeg, const std::string& c,
                 int segments) {
    Add({{"shape", "arc"},
         {"position", {p[0], p[1], p[2]}},
         {"innerRadius", inner},
         {"outerRadius", outer},
         {"depth", depth},
         {"startAngle", fromDeg},
         {"endAngle", toDeg},
         {"segments", segments},
         {"color", c}});
}

// p[1] is the bottom edge, while Ribbon wants the centre, hence the half height. The cut count is
// rounded and at least 1: -250 to 250 gives 50 cuts, a 24 m wall gives 2 lengths of 12 m, and a 4
// m wall still gets 1.
void Parts::Wall(V3 p, float height, float z0, float z1, bool facePositiveX, const std::string& c) {
    // A ribbon faces up; turned a quarter about z it stands, its width becoming its height.
    Ribbon({p[0], p[1] + height / 2, p[2]}, height, z0, z1, facePositiveX ? -90.0f : 90.0f, c,
           std::max(1, int(std::lround((z1 - z0) / kSegment))));
}

void Parts::Ribbon(V3 p, float width, float z0, float z1, float rollDeg, const std::string& c, int cuts) {
    Json path = Json::array();
    // Keeps the division below from being by zero.
    cuts = std::max(1, cuts);
    // Both ends are included, so there is one more point than cuts: -250 to 250 in 50 cuts gives
    // 51 points, 10 m apart. Interpolating from z0 rather than summing steps avoids accumulating
    // rounding error.
    for (int i = 0; i <= cuts; ++i) path.push_back({0.0f, 0.0f, z0 + (z1 - z0) * float(i) / float(cuts)});
    Json part = {{"shape", "strip"}, {"position", {p[0], p[1], p[2]}}, {"path", path}, {"width", width}, {"color", c}};
    if (rollDeg != 0) part["rotation"] = {0.0f, 0.0f, rollDeg};
    Add(std::move(part));
}

// A position in this list is the location index that picks the rows of PaletteOf and of the tunnel
// and train colour tables, so a reordered or inserted name needs the same change in those tables.
const std::vector<std::string>& LocationNames() {
    static const std::vector<std::string> names = {"Highway", "Desert", "City",     "Winter",
                                                   "Beach",   "Factory", "Jurassic", "Undersea"};
    return names;
}

const Palette& PaletteOf(int location) {
    // asphalt, shoulder, verge, ground, far ground, lane lines, centre line, rail, rail posts
    static const std::vector<Palette> palettes = {
        {"#4A4D54", "#6E6F70", "#7C9A4E", "#6FA046", "#5E8C40", "#F2F2EA", "#F4C430", "#C8CCD2", "#8A9098"},
        {"#5A5352", "#9C8A70", "#D2B27E", "#E0B878", "#C99A5E", "#F4F0E4", "#F4C430", "#B8A890", "#7A6A58"},
        {"#3E4046", "#8E9096", "#A4A6AC", "#7E8086", "#6C6E74", "#F2F2F2", "#F4C430", "#D0D4DA", "#5A5E66"},
        {"#50555E", "#B8C0CC", "#E6EEF6", "#F2F6FB", "#DCE6F0", "#F6F6F6", "#F4C430", "#A8B0BC", "#6A7280"},
        {"#575A60", "#D8C8A0", "#EAD9A8", "#F0DCA6", "#E4CC90", "#F6F4EC", "#F4C430", "#E4E4E0", "#9A8A70"},
        {"#45464A", "#7A7670", "#8C8478", "#8E8676", "#7C7466", "#F0EEE6", "#F4C430", "#E0B030", "#505050"},
        {"#4C4A46", "#7E7058", "#5E8A3A", "#4E8A34", "#3E7A2C", "#EEEEE0", "#F4C430", "#8A6A44", "#5A4430"},
        {"#3C4A5A", "#6A8A9A", "#C8B88A", "#D6C494", "#2E6A8A", "#E8F6FF", "#F4C430", "#7CE0F0", "#2A8AA0"},
    };
    // An index outside the table takes the nearest end: -1 gives the first row, 8 the last.
    return palettes[size_t(std::clamp(location, 0, int(palettes.size()) - 1))];
}

std::string WriteMesh(const Context& ctx, const std::string& name, const Parts& parts, float shade) {
    // Shading works on a copy, so the caller's parts keep their authored colours and can be
    // written again without darkening twice.
    std::vector<Json> list = parts.list;
    if (shade != 1.0f)
        for (Json& part : list) {
            const std::string c = part.value("color", "");
            // A part with no colour, or one not in the seven-character "#RRGGBB" form, is written
            // unshaded.
            if (c.size() != 7 || c[0] != '#') continue;
            // Channel i is the two hex digits from position 1 + 2 * i. At a shade of 0.72, C8 is
            // 200, which scales to 144 and is written as 90.
            auto channel = [&](int i) { return float(std::stoi(c.substr(size_t(1 + 2 * i), 2), nullptr, 16)) / 255.0f * shade; };
            part["color"] = Hex(channel(0), channel(1), channel(2));
        }
    // The address leaves out the ".mesh" extension that the file has. Two meshes given the same
    // name share one file and the later write wins, hence suffixes such as "_Lamps" on a second
    // mesh.
    std::string address = "meshes/roads/" + name;
    WriteJson(ctx.out / (address + ".mesh"), Mesh(std::move(list)));
    return address;
}

Json RendererNode(const std::string& name, const std::string& mesh, const std::string& material) {
    Json node = Node(name);
    AddComponent(node, {{"type", "MeshRenderer"}, {"mesh", mesh}, {"material", material}});
    return node;
}

Json ColliderNode(const std::string& name, int layer, V3 center, V3 size) {
    Json node = Node(name);
    // A node without the key is on layer 0. It has no transform either, so the collider's centre
    // alone places the box within its parent.
    if (layer != 0) node["layer"] = layer;
    AddComponent(node, {{"type", "BoxCollider"}, {"center", {center[0], center[1], center[2]}},
                        {"size", {size[0], size[1], size[2]}}});
    return node;
}

}  // namespace models::roads
