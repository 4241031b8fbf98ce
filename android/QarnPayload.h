#pragma once
// A message payload read as a JSON object: key -> the value's text form. Reading never throws.

#include "platform/VoJsonCodec.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Vorlix {

class QarnPayload {
public:
    // nullopt, with the reason, when the text is not a JSON object.
    static std::optional<QarnPayload> Read(std::string_view text, std::string& error);

    // none when the key is missing (a JSON null too).
    NullableText Text(std::string_view key) const;
    // True only when the value's text form in lower case is "true".
    bool Flag(std::string_view key) const;
    // The value's text as a 32-bit integer; 0 when missing or not a number.
    int32_t Int(std::string_view key) const;

private:
    nlohmann::json object;
};

std::string Lower(std::string text);

}  // namespace Vorlix
