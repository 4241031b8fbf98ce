#pragma once
// The platform layer's JSON reader and writer: compact text, fields in declaration order, keys of
// maps in insertion order. Reading answers nullopt with an error text instead of throwing.

#include "platform/VoJsonCodec.h"

#include "engine/asset/JsonRead.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vorlix {

class VoJson {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        return Dump(JsonCodec<T>::Write(value));
    }

    // Reads leniently (see VoJsonCodec.h): only text that is no JSON, or a top-level value of
    // the wrong kind, answers nullopt. Log lines name the record by its type.
    template <class T>
    static std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
        JsonReadLog log{detail::RecordName<T>::Get()};
        return FromJson<T>(text, log, error);
    }
    // The same, naming the record as log says; log counts what had to be left out.
    template <class T>
    static std::optional<T> FromJson(std::string_view text, JsonReadLog& log, std::string* error = nullptr) {
        std::optional<Json> parsed = Parse(text, error);
        if (!parsed) return std::nullopt;
        T value{};
        std::string why;
        if (!JsonCodec<T>::Read(*parsed, value, why, "", &log)) {
            if (error) *error = why;
            return std::nullopt;
        }
        return value;
    }

    // Arrays and objects nested deeper than this are refused, as in asset files.
    static constexpr int kMaxDepth = int(eng::kMaxJsonDepth);

    // Compact text; text that is not valid UTF-8 is written with replacement characters rather
    // than failing.
    static std::string Dump(const Json& value);
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace Vorlix
