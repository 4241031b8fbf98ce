#pragma once
// How the platform layer's values map to JSON. A record lists its fields once, in declaration
// order, with their JSON keys (the Java side's spellings):
//
//   struct RankData {
//       std::optional<std::string> rankId;
//       int maxRank = 0;
//       static constexpr auto JsonFields() {
//           return std::tuple{JsonField("rankId", &RankData::rankId), JsonField("maxRank", &RankData::maxRank)};
//       }
//   };
//
// Writing: fields in order, absent optionals as null, enumerations as their numbers. Reading: keys
// matched to fields, unknown keys skipped, a missing key keeps the field's start value, null
// leaves a plain field as it was; a value of the wrong kind fails the read with an error naming
// the field. Nothing here throws.

#include "engine/text/TextFormat.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Vorlix {

using Json = nlohmann::ordered_json;
// Text that the other side may send as null, kept apart from the empty text.
using NullableText = std::optional<std::string>;

template <class C, class M>
struct JsonFieldRef {
    using Type = M;
    const char* key;
    M C::*member;
};
template <class C, class M>
constexpr JsonFieldRef<C, M> JsonField(const char* key, M C::*member) {
    return {key, member};
}

template <class T>
concept JsonRecord = requires { T::JsonFields(); };

template <class T, class = void>
struct JsonCodec;

namespace detail {
inline std::string Join(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
inline bool Mismatch(std::string& error, const std::string& path, const char* expected) {
    error = (path.empty() ? std::string("value") : path) + ": expected " + expected;
    return false;
}
template <class M>
struct IsOptional : std::false_type {};
template <class M>
struct IsOptional<std::optional<M>> : std::true_type {};
template <class F>
using FieldType = typename std::remove_cvref_t<F>::Type;
}  // namespace detail

template <>
struct JsonCodec<bool> {
    static Json Write(bool v) { return v; }
    static bool Read(const Json& j, bool& out, std::string& error, const std::string& path) {
        if (!j.is_boolean()) return detail::Mismatch(error, path, "true or false");
        out = j.get<bool>();
        return true;
    }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Json Write(T v) { return v; }
    static bool Read(const Json& j, T& out, std::string& error, const std::string& path) {
        if (j.is_number_unsigned()) {
            auto v = j.get<uint64_t>();
            if (v > uint64_t(std::numeric_limits<T>::max())) return detail::Mismatch(error, path, "a smaller whole number");
            out = T(v);
            return true;
        }
        if (!j.is_number_integer()) return detail::Mismatch(error, path, "a whole number");
        auto v = j.get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v < int64_t(std::numeric_limits<T>::min()) || v > int64_t(std::numeric_limits<T>::max()))
                return detail::Mismatch(error, path, "a whole number in range");
        } else if (v < 0) {
            return detail::Mismatch(error, path, "a whole number of at least 0");
        }
        out = T(v);
        return true;
    }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Json Write(T v) {
        // A float is written as it reads ("0.1", not the double nearest to the float).
        if constexpr (std::is_same_v<T, float>) {
            double d = 0;
            if (eng::TextFormat::TryParseDouble(eng::TextFormat::ShortestFloat(v), d)) return d;
        }
        return double(v);
    }
    static bool Read(const Json& j, T& out, std::string& error, const std::string& path) {
        if (!j.is_number()) return detail::Mismatch(error, path, "a number");
        out = T(j.get<double>());
        return true;
    }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static Json Write(T v) { return U(v); }
    static bool Read(const Json& j, T& out, std::string& error, const std::string& path) {
        U raw{};
        if (!JsonCodec<U>::Read(j, raw, error, path)) return false;
        out = T(raw);
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& v) { return v; }
    static bool Read(const Json& j, std::string& out, std::string& error, const std::string& path) {
        if (!j.is_string()) return detail::Mismatch(error, path, "text");
        out = j.get<std::string>();
        return true;
    }
};

template <>
struct JsonCodec<Json> {
    static Json Write(const Json& v) { return v; }
    static bool Read(const Json& j, Json& out, std::string&, const std::string&) {
        out = j;
        return true;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& v) { return v ? JsonCodec<T>::Write(*v) : Json(nullptr); }
    static bool Read(const Json& j, std::optional<T>& out, std::string& error, const std::string& path) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!JsonCodec<T>::Read(j, value, error, path)) return false;
        out = std::move(value);
        return true;
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(JsonCodec<T>::Write(e));
        return a;
    }
    static bool Read(const Json& j, std::vector<T>& out, std::string& error, const std::string& path) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_array()) return detail::Mismatch(error, path, "a list");
        std::vector<T> items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            T value{};
            if (!JsonCodec<T>::Read(j[i], value, error, path + "[" + std::to_string(i) + "]")) return false;
            items.push_back(std::move(value));
        }
        out = std::move(items);
        return true;
    }
};

// Objects as string-keyed maps, sorted or in document order.
template <class Map>
struct JsonMapCodec {
    using T = typename Map::mapped_type;
    static Json Write(const Map& m) {
        Json o = Json::object();
        for (const auto& [k, v] : m) o[k] = JsonCodec<T>::Write(v);
        return o;
    }
    static bool Read(const Json& j, Map& out, std::string& error, const std::string& path) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_object()) return detail::Mismatch(error, path, "an object");
        Map items;
        for (const auto& [k, v] : j.items()) {
            T value{};
            if (!JsonCodec<T>::Read(v, value, error, detail::Join(path, k.c_str()))) return false;
            items[k] = std::move(value);
        }
        out = std::move(items);
        return true;
    }
};

template <class T, class Less>
struct JsonCodec<std::map<std::string, T, Less>> : JsonMapCodec<std::map<std::string, T, Less>> {};

template <class T>
struct JsonCodec<nlohmann::ordered_map<std::string, T>> : JsonMapCodec<nlohmann::ordered_map<std::string, T>> {};

template <JsonRecord T>
struct JsonCodec<T> {
    static Json Write(const T& v) {
        Json o = Json::object();
        std::apply([&](const auto&... f) { ((o[f.key] = JsonCodec<detail::FieldType<decltype(f)>>::Write(v.*(f.member))), ...); },
                   T::JsonFields());
        return o;
    }
    static bool Read(const Json& j, T& out, std::string& error, const std::string& path) {
        if (j.is_null()) return true;
        if (!j.is_object()) return detail::Mismatch(error, path, "an object");
        T value = out;
        bool ok = true;
        std::apply(
            [&](const auto&... f) {
                ((ok = ok && ReadField(j, f.key, value.*(f.member), error, path)), ...);
            },
            T::JsonFields());
        if (ok) out = std::move(value);
        return ok;
    }

private:
    template <class M>
    static bool ReadField(const Json& j, const char* key, M& field, std::string& error, const std::string& path) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (it->is_null() && !detail::IsOptional<M>::value) return true;
        return JsonCodec<M>::Read(*it, field, error, detail::Join(path, key));
    }
};

}  // namespace Vorlix
