#pragma once
// How a template's JSON value is read into a component field. Specialise FieldCodec<T> for new
// field types. References to nodes of the same template are paths from the template root,
// resolved once the whole tree exists.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class GameObject;
class Component;

// Shared by every field read of one instantiation.
struct FieldContext {
    GameObject* root = nullptr;
    // Run after every node and component of the template exists.
    std::vector<std::function<bool(std::string& error)>> deferred;
    // Resolves "a/b" from the template root ("" or "." is the root itself).
    GameObject* FindNode(const std::string& path) const;
};

template <class T, class = void>
struct FieldCodec;

// A JSON number into an arithmetic field, refused (with err) when it does not fit: integers out of
// the field's range (-1 into an unsigned, 1e10 into an int), a fraction's whole part likewise, and
// floats beyond the float range (1e39 would become inf).
template <class T>
bool ReadNumber(const nlohmann::json& j, T& out, std::string& err) {
    if (!j.is_number()) {
        err = "expected a number";
        return false;
    }
    if constexpr (std::is_floating_point_v<T>) {
        double v = j.get<double>();
        if (!(std::fabs(v) <= double(std::numeric_limits<T>::max()))) {
            err = "number " + j.dump() + " is out of range";
            return false;
        }
        out = T(v);
        return true;
    } else {
        bool fits = false;
        if (j.is_number_unsigned()) {
            fits = j.get<uint64_t>() <= uint64_t(std::numeric_limits<T>::max());
        } else if (j.is_number_integer()) {
            int64_t v = j.get<int64_t>();
            fits = v >= 0 ? uint64_t(v) <= uint64_t(std::numeric_limits<T>::max())
                          : std::is_signed_v<T> && v >= int64_t(std::numeric_limits<T>::min());
        } else {
            double v = std::trunc(j.get<double>());
            // Both ends as doubles: max() of a 64-bit type rounds up, so the upper test is strict.
            fits = v >= double(std::numeric_limits<T>::min()) && v < double(std::numeric_limits<T>::max()) + 1.0;
        }
        if (!fits) {
            err = "number " + j.dump() + " is out of range";
            return false;
        }
        if (j.is_number_float())
            out = T(std::trunc(j.get<double>()));
        else if (j.is_number_unsigned())
            out = T(j.get<uint64_t>());
        else
            out = T(j.get<int64_t>());
        return true;
    }
}

// An integer JSON value as an index into a list of names: -1 for a negative one or one beyond
// int64 (never cast down to a smaller type, where 4294967297 would become 1).
inline int64_t JsonIndex(const nlohmann::json& j) {
    if (j.is_number_unsigned()) return j.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()) ? -1 : int64_t(j.get<uint64_t>());
    if (j.is_number_integer()) return std::max<int64_t>(j.get<int64_t>(), -1);
    return -1;
}

// An optional member read leniently: the fallback when j is no object, the key is missing, or its
// value is of another kind or out of range (nlohmann's value() throws on those).
template <class T>
T MemberOr(const nlohmann::json& j, const char* key, T fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->template get<bool>() : fallback;
    } else {
        T v = fallback;
        std::string err;
        return ReadNumber(*it, v, err) ? v : fallback;
    }
}

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const nlohmann::json& j, T& out, FieldContext&, std::string& err) { return ReadNumber(j, out, err); }
};

template <>
struct FieldCodec<bool> {
    static bool Read(const nlohmann::json& j, bool& out, FieldContext&, std::string& err) {
        if (!j.is_boolean()) {
            err = "expected true or false";
            return false;
        }
        out = j.get<bool>();
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool Read(const nlohmann::json& j, T& out, FieldContext&, std::string& err) {
        std::underlying_type_t<T> raw{};
        if (!j.is_number_integer() || !ReadNumber(j, raw, err)) {
            err = "expected an integer enum value";
            return false;
        }
        out = static_cast<T>(raw);
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const nlohmann::json& j, std::string& out, FieldContext&, std::string& err) {
        if (!j.is_string()) {
            err = "expected a string";
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
};

bool ReadFloats(const nlohmann::json& j, float* out, size_t n, std::string& err);

template <>
struct FieldCodec<Vec2> {
    static bool Read(const nlohmann::json& j, Vec2& out, FieldContext&, std::string& err) { return ReadFloats(j, &out.x, 2, err); }
};
template <>
struct FieldCodec<Vec3> {
    static bool Read(const nlohmann::json& j, Vec3& out, FieldContext&, std::string& err) { return ReadFloats(j, &out.x, 3, err); }
};
template <>
struct FieldCodec<Vec4> {
    static bool Read(const nlohmann::json& j, Vec4& out, FieldContext&, std::string& err) { return ReadFloats(j, &out.x, 4, err); }
};
// Colours as "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
template <>
struct FieldCodec<Color> {
    static bool Read(const nlohmann::json& j, Color& out, FieldContext&, std::string& err);
};
// Rotations as Euler degrees [x, y, z].
template <>
struct FieldCodec<Quat> {
    static bool Read(const nlohmann::json& j, Quat& out, FieldContext&, std::string& err);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const nlohmann::json& j, std::vector<T>& out, FieldContext& ctx, std::string& err) {
        if (!j.is_array()) {
            err = "expected an array";
            return false;
        }
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<T>::Read(j[i], out[i], ctx, err)) {
                err = "[" + std::to_string(i) + "] " + err;
                return false;
            }
        }
        return true;
    }
};

// Ref<GameObject> or Ref<SomeComponent>: a path from the template root, resolved at the end.
bool ResolveRefPath(FieldContext& ctx, const std::string& path, GameObject*& node, std::string& err);
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(const nlohmann::json& j, Ref<T>& out, FieldContext& ctx, std::string& err);
};

}  // namespace eng

#include "engine/scene/GameObject.h"

namespace eng {
template <class T>
bool FieldCodec<Ref<T>>::Read(const nlohmann::json& j, Ref<T>& out, FieldContext& ctx, std::string& err) {
    if (j.is_null()) {
        out.Reset();
        return true;
    }
    if (!j.is_string()) {
        err = "expected a path string";
        return false;
    }
    ctx.deferred.push_back([&out, &ctx, path = j.get<std::string>()](std::string& e) {
        GameObject* node = nullptr;
        if (!ResolveRefPath(ctx, path, node, e)) return false;
        if constexpr (std::is_same_v<T, GameObject>) {
            out = node;
        } else {
            T* c = node->GetComponent<T>();
            if (!c) {
                e = "no " + ShortTypeName<T>() + " on '" + path + "'";
                return false;
            }
            out = c;
        }
        return true;
    });
    return true;
}
}  // namespace eng
