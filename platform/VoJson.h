#pragma once
// The platform layer's JSON reader and writer: compact text, fields in declaration order, keys of
// maps in insertion order. Reading answers nullopt with an error text instead of throwing.

#include "platform/VoJsonCodec.h"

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

    template <class T>
    static std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
        std::optional<Json> parsed = Parse(text, error);
        if (!parsed) return std::nullopt;
        T value{};
        std::string why;
        if (!JsonCodec<T>::Read(*parsed, value, why, "")) {
            if (error) *error = why;
            return std::nullopt;
        }
        return value;
    }

    // Compact text; text that is not valid UTF-8 is written with replacement characters rather
    // than failing.
    static std::string Dump(const Json& value);
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace Vorlix
