#pragma once
// How a template's JSON value is read into a component field. Specialise FieldCodec<T> for new
// field types. References to nodes of the same template are paths from the template root,
// resolved once the whole tree exists.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>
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

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const nlohmann::json& j, T& out, FieldContext&, std::string& err) {
        if (!j.is_number()) {
            err = "expected a number";
            return false;
        }
        out = j.get<T>();
        return true;
    }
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
        if (!j.is_number_integer()) {
            err = "expected an integer enum value";
            return false;
        }
        out = static_cast<T>(j.get<int>());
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
