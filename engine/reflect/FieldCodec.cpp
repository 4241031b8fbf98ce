/*
 * Reads the JSON forms that need more than a plain number: node paths, float arrays, colours and
 * rotations. Failures return false with a text in `err`, to which callers such as ReadFloats add
 * the index of the element.
 */
#include "engine/reflect/FieldCodec.h"

#include "engine/scene/GameObject.h"

#include <charconv>

namespace eng {

GameObject* FieldContext::FindNode(const std::string& path) const {
    if (!root) return nullptr;
    if (path.empty() || path == ".") return root;
    Transform* t = root->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// Meant for the deferred step, when the whole tree exists; earlier, a path to a later node would
// fail.
bool ResolveRefPath(FieldContext& ctx, const std::string& path, GameObject*& node, std::string& err) {
    node = ctx.FindNode(path);
    if (!node) {
        err = "no node at path '" + path + "'";
        return false;
    }
    return true;
}

// The length must match exactly. Elements are written as they are read, so a failure at [1] leaves
// out[0] already changed.
bool ReadFloats(const nlohmann::json& j, float* out, size_t n, std::string& err) {
    if (!j.is_array() || j.size() != n) {
        err = "expected an array of " + std::to_string(n) + " numbers";
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) {
            err = "expected an array of " + std::to_string(n) + " numbers";
            return false;
        }
        if (!ReadNumber(j[i], out[i], err)) {
            err = "[" + std::to_string(i) + "] " + err;
            return false;
        }
    }
    return true;
}

namespace {
bool HexByte(std::string_view s, float& out) {
    unsigned v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    // Both characters must be used up: "80" gives 128 / 255 = 0.502, while "8g" stops after the 8
    // and is refused.
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    out = float(v) / 255.0f;
    return true;
}
}  // namespace

bool FieldCodec<Color>::Read(const nlohmann::json& j, Color& out, FieldContext&, std::string& err) {
    if (j.is_string()) {
        std::string_view s = j.get_ref<const std::string&>();
        if (s.size() == 7 || s.size() == 9) {
            // "#FF8000" gives r = 1, g = 0.502, b = 0 and a = 1. A bad digit further on leaves the
            // earlier channels written.
            if (s[0] == '#' && HexByte(s.substr(1, 2), out.r) && HexByte(s.substr(3, 2), out.g) &&
                HexByte(s.substr(5, 2), out.b)) {
                out.a = 1;
                if (s.size() == 7 || HexByte(s.substr(7, 2), out.a)) return true;
            }
        }
        err = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
        return false;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1 for the three-number form. `out` changes only once the whole array has
        // been read.
        float v[4] = {1, 1, 1, 1};
        if (!ReadFloats(j, v, j.size(), err)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    err = "expected a colour \"#RRGGBB\" or [r, g, b, a]";
    return false;
}

bool FieldCodec<Quat>::Read(const nlohmann::json& j, Quat& out, FieldContext&, std::string& err) {
    Vec3 e;
    // Read into a local first, so a bad array leaves the rotation as it was.
    if (!ReadFloats(j, &e.x, 3, err)) return false;
    out = math::Euler(e);
    return true;
}

}  // namespace eng
