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
// leaves a plain field as it was. Nothing here throws.
//
// Strict reading (no JsonReadLog) fails on the first value of the wrong kind, with an error naming
// the field. Lenient reading (with a JsonReadLog; VoJson::FromJson reads so) takes what the other
// side sends where it can: a number where text is expected gives its text, a whole-number float
// where an integer is expected gives the integer, null items of lists and maps are skipped. Any
// other mismatch leaves that field at its start value, or drops that list item or map entry, with
// one log line naming the record and the key; the rest of the record survives.

#include "engine/text/TextFormat.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

// Collects what a lenient read had to leave out; each note is one warning naming the record.
class JsonReadLog {
public:
    explicit JsonReadLog(std::string record) : record(std::move(record)) {}
    // why names the key and the mismatch; outcome says what became of the value.
    void Note(const std::string& why, const char* outcome);
    int Count() const { return count; }
    const std::string& Record() const { return record; }

private:
    std::string record;
    int count = 0;
};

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

// Types for which null is a value of its own, not a missing item.
template <class T>
struct NullIsValue : std::false_type {};
template <class T>
struct NullIsValue<std::optional<T>> : std::true_type {};
template <>
struct NullIsValue<Json> : std::true_type {};

// The type's own name without the namespace, for log lines ("ProductInfo").
template <class T>
std::string_view TypeName() {
    std::string_view p = __PRETTY_FUNCTION__;
    size_t at = p.find("T = ");
    if (at == std::string_view::npos) return "record";
    p.remove_prefix(at + 4);
    p = p.substr(0, p.find_first_of(";]"));
    if (p.substr(0, 8) == "Vorlix::") p.remove_prefix(8);
    return p;
}

// How log lines name what was read: the record's own name, lists and maps by their items.
template <class T>
struct RecordName {
    static std::string Get() { return std::string(TypeName<T>()); }
};
template <class T>
struct RecordName<std::optional<T>> : RecordName<T> {};
template <class T>
struct RecordName<std::vector<T>> {
    static std::string Get() { return RecordName<T>::Get() + " list"; }
};
template <class T, class Less>
struct RecordName<std::map<std::string, T, Less>> {
    static std::string Get() { return RecordName<T>::Get() + " map"; }
};
template <class T>
struct RecordName<nlohmann::ordered_map<std::string, T>> {
    static std::string Get() { return RecordName<T>::Get() + " map"; }
};
template <>
struct RecordName<std::string> {
    static std::string Get() { return "text"; }
};
}  // namespace detail

template <>
struct JsonCodec<bool> {
    static Json Write(bool v) { return v; }
    static bool Read(const Json& j, bool& out, std::string& error, const std::string& path, JsonReadLog* = nullptr) {
        if (!j.is_boolean()) return detail::Mismatch(error, path, "true or false");
        out = j.get<bool>();
        return true;
    }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Json Write(T v) { return v; }
    static bool Read(const Json& j, T& out, std::string& error, const std::string& path, JsonReadLog* lenient = nullptr) {
        if (lenient && j.is_number_float()) {
            // The other side's whole numbers may arrive as floats (1.0, 1.7e12).
            const double d = j.get<double>();
            const double low = double(std::numeric_limits<T>::min());
            const double high = std::ldexp(1.0, std::numeric_limits<T>::digits);  // first value past the range
            if (!(d >= low && d < high)) return detail::Mismatch(error, path, "a whole number in range");
            if (std::trunc(d) != d) return detail::Mismatch(error, path, "a whole number");
            out = T(d);
            return true;
        }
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
        if constexpr (std::is_same_v<T, float>) return eng::TextFormat::FloatAsWritten(v);
        return double(v);
    }
    static bool Read(const Json& j, T& out, std::string& error, const std::string& path, JsonReadLog* = nullptr) {
        if (!j.is_number()) return detail::Mismatch(error, path, "a number");
        const double d = j.get<double>();
        // A double past the field's range would become inf (or undefined behaviour): refuse it.
        if (std::isfinite(d) && std::abs(d) > double(std::numeric_limits<T>::max()))
            return detail::Mismatch(error, path, "a number in range");
        out = T(d);
        return true;
    }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static Json Write(T v) { return U(v); }
    static bool Read(const Json& j, T& out, std::string& error, const std::string& path, JsonReadLog* lenient = nullptr) {
        U raw{};
        if (!JsonCodec<U>::Read(j, raw, error, path, lenient)) return false;
        out = T(raw);
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& v) { return v; }
    static bool Read(const Json& j, std::string& out, std::string& error, const std::string& path, JsonReadLog* lenient = nullptr) {
        if (lenient && j.is_number()) {
            out = j.dump();  // shortest text that reads back as the same number
            return true;
        }
        if (!j.is_string()) return detail::Mismatch(error, path, "text");
        out = j.get<std::string>();
        return true;
    }
};

template <>
struct JsonCodec<Json> {
    static Json Write(const Json& v) { return v; }
    static bool Read(const Json& j, Json& out, std::string&, const std::string&, JsonReadLog* = nullptr) {
        out = j;
        return true;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& v) { return v ? JsonCodec<T>::Write(*v) : Json(nullptr); }
    static bool Read(const Json& j, std::optional<T>& out, std::string& error, const std::string& path,
                     JsonReadLog* lenient = nullptr) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!JsonCodec<T>::Read(j, value, error, path, lenient)) return false;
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
    static bool Read(const Json& j, std::vector<T>& out, std::string& error, const std::string& path,
                     JsonReadLog* lenient = nullptr) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_array()) return detail::Mismatch(error, path, "a list");
        std::vector<T> items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if (lenient && j[i].is_null() && !detail::NullIsValue<T>::value) continue;
            T value{};
            if (!JsonCodec<T>::Read(j[i], value, error, path + "[" + std::to_string(i) + "]", lenient)) {
                if (!lenient) return false;
                lenient->Note(error, "the item is skipped");
                continue;
            }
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
    static bool Read(const Json& j, Map& out, std::string& error, const std::string& path, JsonReadLog* lenient = nullptr) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_object()) return detail::Mismatch(error, path, "an object");
        Map items;
        for (const auto& [k, v] : j.items()) {
            if (lenient && v.is_null() && !detail::NullIsValue<T>::value) continue;
            T value{};
            if (!JsonCodec<T>::Read(v, value, error, detail::Join(path, k.c_str()), lenient)) {
                if (!lenient) return false;
                lenient->Note(error, "the entry is skipped");
                continue;
            }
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
    static bool Read(const Json& j, T& out, std::string& error, const std::string& path, JsonReadLog* lenient = nullptr) {
        if (j.is_null()) return true;
        if (!j.is_object()) return detail::Mismatch(error, path, "an object");
        T value = out;
        bool ok = true;
        std::apply(
            [&](const auto&... f) {
                ((ok = ok && ReadField(j, f.key, value.*(f.member), error, path, lenient)), ...);
            },
            T::JsonFields());
        if (ok) out = std::move(value);
        return ok;
    }

private:
    template <class M>
    static bool ReadField(const Json& j, const char* key, M& field, std::string& error, const std::string& path,
                          JsonReadLog* lenient) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (it->is_null() && !detail::IsOptional<M>::value) return true;
        if (JsonCodec<M>::Read(*it, field, error, detail::Join(path, key), lenient)) return true;
        if (!lenient) return false;
        // The field keeps its start value: the codecs assign only what they read whole.
        lenient->Note(error, "left at its default");
        return true;
    }
};

}  // namespace Vorlix
