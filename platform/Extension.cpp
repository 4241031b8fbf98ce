/*
 * Converts JSON values to optional C++ values, taking a direct route where the stored kind fits
 * and otherwise parsing the text form, so the number 12 and the text "12" are handled alike.
 */
#include "platform/Extension.h"

#include "platform/VoJson.h"

#include "engine/text/TextFormat.h"

namespace Vorlix {

namespace {

// The text form of a boxed value: a text as it is, anything else as its JSON.
std::string TextForm(const Json& value) { return value.is_string() ? value.get<std::string>() : VoJson::Dump(value); }

}  // namespace

std::string Extension::ToVoJson(const Json& value) { return VoJson::Dump(value); }

std::optional<int64_t> Extension::ToVoLong(const Json& value) {
    // Unsigned values skip the direct read, since one above the int64 range would wrap to a
    // negative number; they go through the parser instead.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
    int64_t out = 0;
    if (eng::TextFormat::TryParseInt64(TextForm(value), out)) return out;
    return std::nullopt;
}

// No direct read here: even an integer is parsed from its text, so a wide value is not silently
// cut to 32 bits.
std::optional<int32_t> Extension::ToVoInt(const Json& value) {
    int32_t out = 0;
    if (eng::TextFormat::TryParseInt(TextForm(value), out)) return out;
    return std::nullopt;
}

std::optional<float> Extension::ToVoFloat(const Json& value) {
    // Narrowing may round: a stored 0.1 becomes the nearest float.
    if (value.is_number_float()) return float(value.get<double>());
    float out = 0;
    if (eng::TextFormat::TryParseFloat(TextForm(value), out)) return out;
    return std::nullopt;
}

std::optional<double> Extension::ToVoDouble(const Json& value) {
    if (value.is_number_float()) return value.get<double>();
    double out = 0;
    if (eng::TextFormat::TryParseDouble(TextForm(value), out)) return out;
    return std::nullopt;
}

// The text "true" and the number 1 both give nullopt.
std::optional<bool> Extension::ToVoBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return std::nullopt;
}

}  // namespace Vorlix
