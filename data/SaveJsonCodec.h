#pragma once
// How the save records map to JSON. A record lists its members once, in declaration order, with
// their stored names (quirks included); read-only properties come last and are only written:
//
//   struct CareerLevelCompleted {
//       int lvID = 0;
//       int continueFailCount = 0;
//       bool isFaill() const { return continueFailCount > 0; }
//       static constexpr auto JsonFields() {
//           return std::tuple{SaveJson::Field("lvID", &CareerLevelCompleted::lvID), ...,
//                             SaveJson::Getter("isFaill", &CareerLevelCompleted::isFaill)};
//       }
//   };
//
// Writing: members in order, absent optionals as null, floats as they read, maps keyed by an
// integer as objects whose member names are the keys in decimal text.
// Reading never throws and never fails a whole record over one member: an unknown name is
// skipped, a missing one keeps its value; a member of the wrong kind keeps its value too and is
// named in `issues`; a list element or map entry of the wrong kind is dropped and named.

#include "engine/asset/JsonRead.h"
#include "engine/text/TextFormat.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace SaveJson {

using Json = nlohmann::ordered_json;
// Paths of the members that kept their values ("motos[1].upLevel: expected a whole number").
using Issues = std::vector<std::string>;

template <class C, class M>
struct FieldRef {
    using Type = M;
    const char* key;
    M C::*member;
};
template <class C, class M>
constexpr FieldRef<C, M> Field(const char* key, M C::*member) {
    return {key, member};
}

template <class C, class R>
struct GetterRef {
    const char* key;
    R (C::*getter)() const;
};
template <class C, class R>
constexpr GetterRef<C, R> Getter(const char* key, R (C::*getter)() const) {
    return {key, getter};
}

template <class T>
concept Record = requires { T::JsonFields(); };

// Read answers false when the value is of the wrong kind (out stays as it was).
template <class T, class = void>
struct Codec;

namespace detail {
inline std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}
inline bool Mismatch(Issues& issues, const std::string& path, const char* expected) {
    issues.push_back(path + ": expected " + expected);
    return false;
}
}  // namespace detail

template <>
struct Codec<bool> {
    static Json Write(bool v) { return v; }
    static bool Read(const Json& j, bool& out, Issues& issues, const std::string& path) {
        if (!j.is_boolean()) return detail::Mismatch(issues, path, "true or false");
        out = j.get<bool>();
        return true;
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>>> {
    static Json Write(T v) { return v; }
    static bool Read(const Json& j, T& out, Issues& issues, const std::string& path) {
        constexpr auto lo = std::numeric_limits<T>::min();
        constexpr auto hi = std::numeric_limits<T>::max();
        if (j.is_number_unsigned()) {
            uint64_t v = j.get<uint64_t>();
            if (v > uint64_t(hi)) return detail::Mismatch(issues, path, "a whole number in range");
            out = T(v);
            return true;
        }
        if (j.is_number_integer()) {
            int64_t v = j.get<int64_t>();
            if (v < int64_t(lo) || v > int64_t(hi))
                return detail::Mismatch(issues, path, "a whole number in range");
            out = T(v);
            return true;
        }
        // 12.0 is still twelve; 12.5 is not a count.
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (std::isfinite(d) && d == std::floor(d) && d >= double(lo) && d < -double(lo)) {
                out = T(d);
                return true;
            }
        }
        return detail::Mismatch(issues, path, "a whole number");
    }
};

template <>
struct Codec<float> {
    // Written as it reads ("0.1", not the double nearest to the float).
    static Json Write(float v) {
        return std::isfinite(v) ? eng::TextFormat::FloatAsWritten(v) : 0.0;
    }
    static bool Read(const Json& j, float& out, Issues& issues, const std::string& path) {
        if (!j.is_number()) return detail::Mismatch(issues, path, "a number");
        double d = j.get<double>();
        if (!std::isfinite(float(d))) return detail::Mismatch(issues, path, "a number in range");
        out = float(d);
        return true;
    }
};

template <>
struct Codec<std::string> {
    static Json Write(const std::string& v) { return v; }
    static bool Read(const Json& j, std::string& out, Issues& issues, const std::string& path) {
        if (!j.is_string()) return detail::Mismatch(issues, path, "text");
        out = j.get<std::string>();
        return true;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Json Write(const std::optional<T>& v) { return v ? Codec<T>::Write(*v) : Json(nullptr); }
    static bool Read(const Json& j, std::optional<T>& out, Issues& issues, const std::string& path) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        T value = out.value_or(T{});
        if (!Codec<T>::Read(j, value, issues, path)) return false;
        out = std::move(value);
        return true;
    }
};

// A stored null list reads as empty.
template <class T>
struct Codec<std::vector<T>> {
    static Json Write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(Codec<T>::Write(e));
        return a;
    }
    static bool Read(const Json& j, std::vector<T>& out, Issues& issues, const std::string& path) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_array()) return detail::Mismatch(issues, path, "a list");
        std::vector<T> items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            T value{};
            if (Codec<T>::Read(j[i], value, issues, path + "[" + std::to_string(i) + "]")) items.push_back(std::move(value));
        }
        out = std::move(items);
        return true;
    }
};

template <class T>
struct Codec<std::map<int, T>> {
    static Json Write(const std::map<int, T>& m) {
        Json o = Json::object();
        for (const auto& [k, v] : m) o[std::to_string(k)] = Codec<T>::Write(v);
        return o;
    }
    static bool Read(const Json& j, std::map<int, T>& out, Issues& issues, const std::string& path) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_object()) return detail::Mismatch(issues, path, "an object");
        std::map<int, T> items;
        for (const auto& [name, v] : j.items()) {
            int key = 0;
            auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), key);
            if (ec != std::errc() || end != name.data() + name.size()) {
                detail::Mismatch(issues, detail::Join(path, name), "a whole-number key");
                continue;
            }
            T value{};
            if (Codec<T>::Read(v, value, issues, detail::Join(path, name))) items[key] = std::move(value);
        }
        out = std::move(items);
        return true;
    }
};

template <Record T>
struct Codec<T> {
    static Json Write(const T& v) {
        Json o = Json::object();
        std::apply([&](const auto&... f) { (WriteOne(o, v, f), ...); }, T::JsonFields());
        return o;
    }
    // A null record keeps its value; members are read one by one.
    static bool Read(const Json& j, T& out, Issues& issues, const std::string& path) {
        if (j.is_null()) return true;
        if (!j.is_object()) return detail::Mismatch(issues, path, "an object");
        std::apply([&](const auto&... f) { (ReadOne(j, out, f, issues, path), ...); }, T::JsonFields());
        return true;
    }

private:
    template <class C, class M>
    static void WriteOne(Json& o, const T& v, const FieldRef<C, M>& f) {
        o[f.key] = Codec<M>::Write(v.*(f.member));
    }
    template <class C, class R>
    static void WriteOne(Json& o, const T& v, const GetterRef<C, R>& g) {
        o[g.key] = Codec<std::remove_cvref_t<R>>::Write((v.*(g.getter))());
    }
    template <class C, class M>
    static void ReadOne(const Json& j, T& out, const FieldRef<C, M>& f, Issues& issues, const std::string& path) {
        auto it = j.find(f.key);
        if (it == j.end()) return;
        Codec<M>::Read(*it, out.*(f.member), issues, detail::Join(path, f.key));
    }
    template <class C, class R>
    static void ReadOne(const Json&, T&, const GetterRef<C, R>&, Issues&, const std::string&) {}
};

// The stored text: one line, no indentation; text that is not UTF-8 is replaced, never thrown on.
template <Record T>
std::string ToText(const T& record) {
    return Codec<T>::Write(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// False when the text is not a JSON object (record untouched, the reason in error); true
// otherwise, with `issues` naming what kept its value.
template <Record T>
bool FromText(std::string_view text, T& record, Issues& issues, std::string* error = nullptr) {
    Json j;
    std::string why;
    if (!eng::ParseJson(text, "section", j, why)) {
        if (error) *error = std::move(why);
        return false;
    }
    if (!j.is_object()) {
        if (error) *error = "section: not a JSON object";
        return false;
    }
    Codec<T>::Read(j, record, issues, "");
    return true;
}

}  // namespace SaveJson
