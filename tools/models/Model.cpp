/*
 * Builds mesh parts and template nodes as plain JSON values and moves them between memory and
 * disk. Shape helpers return part objects that Mesh gathers into one list, and Node results grow
 * through AddComponent and AddChild until WriteJson saves the finished tree. No state is shared; a
 * file that cannot be read or written ends the process with exit code 1.
 */
#include "tools/models/Model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace models {

// Parsing with exceptions off turns bad syntax into a discarded value, and an unopened file is
// given the same value, so one check covers both.
Json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    Json j = in ? Json::parse(in, nullptr, false) : Json(Json::value_t::discarded);
    if (j.is_discarded()) {
        std::fprintf(stderr, "models: %s: cannot read it as JSON\n", path.string().c_str());
        std::exit(1);
    }
    return j;
}

void WriteJson(const std::filesystem::path& path, const Json& value) {
    const std::string text = value.dump(1) + "\n";
    {
        std::ifstream old(path, std::ios::binary);
        if (old) {
            std::stringstream s;
            s << old.rdbuf();
            if (s.str() == text) return;
        }
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        std::fprintf(stderr, "models: cannot write %s\n", path.string().c_str());
        std::exit(1);
    }
}

std::string Hex(float r, float g, float b) {
    auto c = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return fmt::format("#{:02X}{:02X}{:02X}", c(r), c(g), c(b));
}

namespace {

Json Vec(V3 v) { return Json::array({v[0], v[1], v[2]}); }

Json Placed(std::string_view shape, V3 position, V3 rotation, std::string_view color) {
    Json part = {{"shape", shape}, {"position", Vec(position)}, {"color", color}};
    // A part without a rotation key is unrotated.
    if (rotation != V3{0, 0, 0}) part["rotation"] = Vec(rotation);
    return part;
}

}  // namespace

Json Box(V3 position, V3 size, std::string_view color, V3 rotation) {
    Json part = Placed("box", position, rotation, color);
    part["size"] = Vec(size);
    return part;
}

Json RoundedBox(V3 position, V3 size, float radius, std::string_view color, V3 rotation) {
    Json part = Placed("roundedBox", position, rotation, color);
    part["size"] = Vec(size);
    part["radius"] = radius;
    return part;
}

Json Cylinder(V3 position, float radius, float height, std::string_view color, std::string_view axis, int sides,
              V3 rotation) {
    Json part = Placed("cylinder", position, rotation, color);
    part["radius"] = radius;
    part["height"] = height;
    part["axis"] = axis;
    part["sides"] = sides;
    return part;
}

Json Sphere(V3 position, float radius, std::string_view color, int rings, int sectors) {
    Json part = Placed("sphere", position, {0, 0, 0}, color);
    part["radius"] = radius;
    part["rings"] = rings;
    part["sectors"] = sectors;
    return part;
}

Json Mesh(std::vector<Json> parts) { return Json{{"parts", std::move(parts)}}; }

Json Node(std::string_view name, V3 position, V3 rotation) {
    Json node = {{"name", name}};
    // Either vector being non-zero writes both keys; otherwise the node has no transform at all.
    if (position != V3{0, 0, 0} || rotation != V3{0, 0, 0}) {
        node["transform"] = {{"position", Vec(position)}, {"rotation", Vec(rotation)}};
    }
    return node;
}

// The first call creates the array, since push_back turns a null value into one. The returned
// reference points into that array, so adding another component to the same node may invalidate
// it.
Json& AddComponent(Json& node, Json component) {
    node["components"].push_back(std::move(component));
    return node["components"].back();
}

Json& AddChild(Json& node, Json child) {
    node["children"].push_back(std::move(child));
    return node["children"].back();
}

}  // namespace models
