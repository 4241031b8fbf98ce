#pragma once
// Conversions of a value read from JSON: the value itself when it already has the wanted kind,
// else its text form parsed. nullopt when that fails.

#include "platform/VoJsonCodec.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vorlix {

class Extension {
public:
    static std::string ToVoJson(const Json& value);
    static std::optional<int64_t> ToVoLong(const Json& value);
    static std::optional<int32_t> ToVoInt(const Json& value);
    static std::optional<float> ToVoFloat(const Json& value);
    static std::optional<double> ToVoDouble(const Json& value);
    // Only a flag converts: there is no parsing fallback.
    static std::optional<bool> ToVoBool(const Json& value);
};

}  // namespace Vorlix
