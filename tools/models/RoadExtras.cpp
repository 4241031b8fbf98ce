// What the road places beside its pieces: the 500 m tunnel and the train of each location, the
// checkpoint gantry, and the sky material of every weather.

#include "tools/models/RoadKit.h"
#include "tools/models/RoadScenery.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace models {
namespace roads {
namespace {

int LocationOf(const std::string& name) {
    const auto& names = LocationNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (name.starts_with(names[i] + "_")) return int(i);
    return -1;
}

constexpr float kTunnelHalf = 250;
constexpr float kTunnelWall = 10.4f;    // inner face of the walls
constexpr float kTunnelCeiling = 7.0f;  // under the overpasses and gantries of the pieces
constexpr float kShellHalf = 40;        // the hill the tunnel runs through
constexpr float kShellHeight = 14;

struct TunnelLook {
    std::string wall, ceiling, portal, hill, hillTop;
};

TunnelLook TunnelLookOf(int location) {
    static const std::vector<TunnelLook> looks = {
        {"#C8C4B8", "#4E5056", "#9A9690", "#5E8C40", "#6FA046"},  // Highway
        {"#D8C0A0", "#5E4E44", "#B87850", "#C0683E", "#D08050"},  // Desert
        {"#B8BCC4", "#46484E", "#7A7E86", "#6C6E74", "#8A8C92"},  // City
        {"#C8D0DA", "#4E545E", "#8A929C", "#7A8494", "#F4F8FC"},  // Winter
        {"#E0D8C4", "#5A5650", "#C8B890", "#C8B480", "#5E9A48"},  // Beach
        {"#A8A49C", "#3E3E40", "#C8A030", "#7C7466", "#8E8676"},  // Factory
        {"#A89C80", "#4A4236", "#6A5A40", "#3E7A2C", "#4E8A34"},  // Jurassic
        {"#A8D8E8", "#2A4A60", "#3AA8C0", "#2A4A66", "#3A5A76"},  // Undersea
    };
    return looks[size_t(std::clamp(location, 0, 7))];
}

Json Tunnel(const Context& ctx, const std::string& name, int location) {
    const TunnelLook look = TunnelLookOf(location);
    const int cuts = int(kTunnelHalf * 2 / kSegment);
    Parts p, glow;
    // The lining, a little inside the hill's faces.
    for (float side : {-1.0f, 1.0f}) {
        const bool right = side > 0;
        p.Wall({side * (kTunnelWall - 0.05f), 0, 0}, 1.0f, -kTunnelHalf, kTunnelHalf, !right, "#6A6A6E");
        p.Wall({side * (kTunnelWall - 0.05f), 1.0f, 0}, 4.6f, -kTunnelHalf, kTunnelHalf, !right, look.wall);
        // The haunch from the wall's top to the ceiling, facing down and in.
        p.Ribbon({side * 8.9f, 6.3f, 0}, 3.35f, -kTunnelHalf, kTunnelHalf, right ? 143.0f : -143.0f, look.ceiling, cuts);
        // Lamps along both haunches: 6 m of light every 10 m.
        for (int k = 0; k < cuts; ++k) {
            float z = -kTunnelHalf + kSegment * (float(k) + 0.5f);
            glow.Ribbon({side * 8.6f, 6.4f, 0}, 0.5f, z - 3, z + 3, right ? 143.0f : -143.0f, LampColour(location), 1);
        }
        // Walkway kerb.
        p.Box({side * (kTunnelWall - 0.4f), 0.2f, 0}, {0.8f, 0.4f, kTunnelHalf * 2}, "#9A9A9A");
    }
    p.Ribbon({0, kTunnelCeiling - 0.05f, 0}, 2 * 7.6f, -kTunnelHalf, kTunnelHalf, 180, look.ceiling, cuts);
    // The hill it runs through, open only where the road goes: beside the walls, over the
    // ceiling and a narrower crest, cut every 10 m so the bend curves it.
    for (int k = 0; k < cuts; ++k) {
        float z = -kTunnelHalf + kSegment * (float(k) + 0.5f);
        for (float side : {-1.0f, 1.0f})
            p.Box({side * (kTunnelWall + kShellHalf) / 2, kTunnelCeiling / 2, z}, {kShellHalf - kTunnelWall, kTunnelCeiling, kSegment},
                  look.hill);
        p.Box({0, (kTunnelCeiling + kShellHeight) / 2, z}, {kShellHalf * 2, kShellHeight - kTunnelCeiling, kSegment}, look.hill);
        p.Box({0, kShellHeight + 2, z}, {kShellHalf * 1.3f, 4, kSegment}, look.hillTop);
    }
    Rng r(Hash(name));
    for (float z = -kTunnelHalf + 40; z < kTunnelHalf - 30; z += 50)
        p.Cone({r.Float(-12, 12), kShellHeight + 6, z}, r.Float(14, 20), 8, look.hillTop, 6, 3, {0, r.Float(0, 60), 0});
    // A portal at each end: a frame round the opening on a retaining wall.
    for (float end : {-1.0f, 1.0f}) {
        float z = end * (kTunnelHalf + 0.3f);
        for (float side : {-1.0f, 1.0f}) p.Box({side * (kTunnelWall + 0.6f), kTunnelCeiling / 2, z}, {1.2f, kTunnelCeiling, 0.8f}, look.portal);
        p.Box({0, kTunnelCeiling + 1.0f, z}, {kTunnelWall * 2 + 2.4f, 2.0f, 0.8f}, look.portal);
        p.Box({0, kTunnelCeiling + 0.2f, z + end * 0.45f}, {kTunnelWall * 2, 0.4f, 0.1f}, "#E8C040");
        glow.Box({0, kTunnelCeiling + 1.2f, z + end * 0.45f}, {4, 0.8f, 0.1f}, LampColour(location));
        for (float side : {-1.0f, 1.0f})
            p.Box({side * 28, 6, z - end * 0.2f}, {26, 12, 0.6f}, look.portal);
    }
    Json root = Node(name);
    AddChild(root, RendererNode("Shell", WriteMesh(ctx, name, p, kLitShade), "Lit"));
    AddChild(root, RendererNode("Lamps", WriteMesh(ctx, name + "_Lamps", glow), "Unlit"));
    return root;
}

// A locomotive and three coaches along z, centred on the origin.
Json Train(const Context& ctx, const std::string& name, int location) {
    static const std::vector<std::string> paints = {"#C83A2A", "#E0A030", "#3A6AB8", "#2A7A5A",
                                                    "#3AA8C0", "#E8B020", "#6A8A3A", "#F0F0F0"};
    const std::string paint = paints[size_t(std::clamp(location, 0, 7))];
    Parts p, glow;
    const float carLength = 18, gap = 1.2f;
    for (int i = 0; i < 4; ++i) {
        float z = (1.5f - float(i)) * (carLength + gap);
        bool engine = i == 0;
        p.Rounded({0, 2.6f, z}, {3.0f, 3.4f, carLength}, 0.4f, engine ? paint : "#D8DCE0");
        p.Box({0, 1.0f, z}, {2.6f, 0.8f, carLength - 2}, "#3A3A3E");
        p.Box({1.52f, 2.2f, z}, {0.04f, 0.3f, carLength - 0.6f}, paint);
        p.Box({-1.52f, 2.2f, z}, {0.04f, 0.3f, carLength - 0.6f}, paint);
        for (float dz : {-carLength / 2 + 2.5f, carLength / 2 - 2.5f})
            for (float dx : {-1.1f, 1.1f}) p.Cyl({dx, 0.5f, z + dz}, 0.5f, 0.25f, "#2A2A2A", 8, {0, 0, 90});
        if (engine) {
            p.Box({0, 3.4f, z + carLength / 2 - 0.1f}, {2.4f, 1.0f, 0.2f}, "#2E3E58");
            glow.Box({0, 1.7f, z + carLength / 2 + 0.05f}, {0.6f, 0.3f, 0.1f}, "#FFF4D0");
        } else {
            for (float dz = -carLength / 2 + 2; dz < carLength / 2 - 1; dz += 2.2f)
                for (float side : {-1.0f, 1.0f}) glow.Box({side * 1.52f, 3.1f, z + dz}, {0.05f, 0.9f, 1.4f}, "#F0E0B0");
        }
    }
    Json root = Node(name);
    AddChild(root, RendererNode("Body", WriteMesh(ctx, name, p, kLitShade), "Lit"));
    AddChild(root, RendererNode("Windows", WriteMesh(ctx, name + "_Windows", glow), "Unlit"));
    return root;
}

// Letter strokes of "END" on the banner's front (facing the rider, towards -z).
void Letters(Parts& p, float z, const std::string& ink) {
    const float h = 1.5f, t = 0.28f, y = 7.0f;
    auto bar = [&](float x, float yy, float w, float hh, float roll = 0) { p.Box({x, yy, z}, {w, hh, 0.06f}, ink, {0, 0, roll}); };
    // E
    bar(-2.6f, y, t, h);
    for (float dy : {-h / 2 + t / 2, 0.0f, h / 2 - t / 2}) bar(-2.1f, y + dy, 1.0f, t);
    // N
    bar(-0.7f, y, t, h);
    bar(0.7f, y, t, h);
    bar(0, y, t, h * 1.12f, 40);
    // D
    bar(1.6f, y, t, h);
    bar(2.05f, y + h / 2 - t / 2, 0.9f, t);
    bar(2.05f, y - h / 2 + t / 2, 0.9f, t);
    bar(2.65f, y, t, h * 0.6f);
    bar(2.5f, y + h * 0.36f, t, 0.5f, -45);
    bar(2.5f, y - h * 0.36f, t, 0.5f, 45);
}

// The checkpoint gantry. Its first child's renderer is the one the run recolours (the last
// checkpoint turns white), so the banner comes first and carries its tint in its material.
Json CheckpointGantry(const Context& ctx) {
    Parts banner, frame, glow;
    banner.Box({0, 7.0f, 0}, {16, 2.4f, 0.2f}, "#F4F4F4");
    for (int i = 0; i < 16; ++i)
        for (float y : {6.0f, 8.0f})
            if ((i + int(y)) % 2 == 0) banner.Box({-7.5f + float(i), y, -0.11f}, {1.0f, 0.4f, 0.04f}, "#1E1E22");
    Letters(banner, -0.13f, "#1E1E22");
    for (float side : {-1.0f, 1.0f}) {
        frame.Box({side * 11.0f, 4.6f, 0}, {0.7f, 9.2f, 0.7f}, "#5A5E66");
        frame.Box({side * 11.0f, 0.2f, 0}, {1.4f, 0.4f, 1.4f}, "#7A7E86");
        glow.Box({side * 10.6f, 4.6f, -0.36f}, {0.12f, 8.0f, 0.05f}, "#FFF0C0");
    }
    frame.Box({0, 8.6f, 0.3f}, {22.7f, 0.5f, 0.5f}, "#5A5E66");
    frame.Box({0, 5.4f, 0.3f}, {22.7f, 0.3f, 0.3f}, "#5A5E66");
    // The line across the road.
    for (int i = 0; i < 14; ++i) frame.Plane({-6.5f + float(i), 0.02f, 0}, 1.0f, 1.0f, i % 2 == 0 ? "#F4F4F4" : "#1E1E22");

    WriteJson(ctx.out / "materials/roads/Checkpoint.mat", {{"shader", "Lit"}, {"properties", {{"_Color", "#FFB040"}}}});
    Json root = Node("END");
    AddChild(root, RendererNode("Banner", WriteMesh(ctx, "END_Banner", banner), "materials/roads/Checkpoint"));
    AddChild(root, RendererNode("Frame", WriteMesh(ctx, "END_Frame", frame, kLitShade), "Lit"));
    AddChild(root, RendererNode("Lamps", WriteMesh(ctx, "END_Lamps", glow), "Unlit"));
    return root;
}

// The sky of a weather: gradient, clouds and sun (or moon) by its time of day and kind; the
// horizon takes the fog colour so the far road melts into it.
Json Sky(const Json& weather, int timeOfDay) {
    auto text = [&](const char* key, const char* fallback) {
        auto it = weather.find(key);
        return it != weather.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
    };
    const std::string name = text("weatherName", "");
    const std::string fog = text("fogColor", "#C8D8E8");
    auto type = weather.find("weatherType");
    const bool wet = type != weather.end() && type->is_number() && type->get<double>() != 0;
    Json props;
    props["_HorizonColor"] = fog;
    if (timeOfDay == 0) {
        props["_TopColor"] = wet ? "#7C8A98" : name.find("Haze") != std::string::npos ? "#7A9CC0" : "#3D74C8";
        props["_BottomColor"] = "#9AA4A8";
        props["_SunColor"] = wet ? "#C8C8C0" : "#FFF0C8";
        props["_CloudColor"] = wet ? "#9AA2AA" : "#FFFFFF";
        props["_CloudAmount"] = wet ? 1.0f : 0.55f;
        props["_SunSize"] = 0.045f;
        props["_SunGlow"] = wet ? 0.2f : 0.6f;
    } else if (timeOfDay == 1) {
        props["_TopColor"] = wet ? "#4A4458" : name.find("Dusk") != std::string::npos ? "#2E3468" : "#4A5CA0";
        props["_BottomColor"] = "#6A5048";
        props["_SunColor"] = wet ? "#C89070" : "#FFB060";
        props["_CloudColor"] = wet ? "#6A5A5A" : "#F0A080";
        props["_CloudAmount"] = wet ? 1.0f : 0.7f;
        props["_SunSize"] = 0.06f;
        props["_SunGlow"] = wet ? 0.4f : 1.0f;
    } else {
        props["_TopColor"] = wet ? "#070910" : "#060A1C";
        props["_BottomColor"] = "#0A0C14";
        props["_SunColor"] = name.find("Moon") != std::string::npos ? "#D8E0F0" : "#8090B0";
        props["_CloudColor"] = wet ? "#1E2232" : "#2A3250";
        props["_CloudAmount"] = wet ? 1.0f : 0.35f;
        props["_SunSize"] = name.find("Moon") != std::string::npos ? 0.035f : 0.02f;
        props["_SunGlow"] = 0.15f;
    }
    props["_Rotation"] = 0;
    return {{"shader", "Sky"}, {"properties", props}};
}

// Checks the weathers whole (check) or writes their skies.
void Skies(const Context& ctx, bool check) {
    const char* file = "SORes/Weathers_SO.json";
    const Json weathers = ReadJson(ctx.config / file);
    const char* lists[] = {"NoonWathers", "EveningWathers", "NightWathers"};
    std::set<std::string> written;
    for (int t = 0; t < 3; ++t) {
        auto it = weathers.find(lists[t]);
        if (it == weathers.end() || !it->is_array()) {
            std::fprintf(stderr, "models: %s: %s: expected a list of weathers\n", file, lists[t]);
            std::exit(1);
        }
        for (const Json& w : *it) {
            auto sky = w.find("skyboxName");
            if (sky == w.end() || (sky->is_string() && sky->get<std::string>().empty())) continue;  // keeps the scene's sky
            const std::string name = sky->is_string() ? sky->get<std::string>() : sky->dump();
            if (!sky->is_string() || name.find_first_of("/\\.") != std::string::npos) {
                std::fprintf(stderr, "models: %s: %s: skyboxName %s is not a plain name\n", file, lists[t], name.c_str());
                std::exit(1);
            }
            if (!check && written.insert(name).second) WriteJson(ctx.out / "Skybox" / (name + ".mat"), Sky(w, t));
        }
    }
}

}  // namespace
}  // namespace roads

void CheckRoadExtras(const Context& ctx, const std::set<std::string>& tunnels, const std::set<std::string>& trains) {
    using namespace roads;
    for (const auto* names : {&tunnels, &trains})
        for (const std::string& name : *names)
            if (LocationOf(name) < 0) {
                std::fprintf(stderr, "models: ExcelData/TerrainLotExcelData.json: %s: no location is named by '%s'\n",
                             names == &tunnels ? "tunnelObj" : "trainObj", name.c_str());
                std::exit(1);
            }
    Skies(ctx, true);
}

void WriteRoadExtras(const Context& ctx, const std::set<std::string>& tunnels, const std::set<std::string>& trains) {
    using namespace roads;
    for (const auto* names : {&tunnels, &trains}) {
        for (const std::string& name : *names) {
            const int location = LocationOf(name);
            Json root = names == &tunnels ? Tunnel(ctx, name, location) : Train(ctx, name, location);
            WriteJson(ctx.out / "prefabs" / (name + ".json"), root);
            // Low-memory devices ask for the "_low" name of every road object.
            root["name"] = name + "_low";
            WriteJson(ctx.out / "prefabs" / (name + "_low.json"), root);
        }
    }
    WriteJson(ctx.out / "prefabs" / "END.json", CheckpointGantry(ctx));
    WriteJson(ctx.out / "materials/roads/Glass.mat", {{"shader", "Lit"},
                                                       {"queue", 3000},
                                                       {"blend", "alpha"},
                                                       {"zWrite", false},
                                                       {"cull", "off"},
                                                       {"properties", {{"_Color", {1.0f, 1.0f, 1.0f, 0.3f}}}}});
    Skies(ctx, false);
}

}  // namespace models
