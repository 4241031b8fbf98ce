/*
 * Parses a message once and then answers by key. Flag and Int both build on the text form from
 * Text, so true and "true" read alike, as do 5 and "5".
 */
#include "android/QarnPayload.h"


#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Vorlix {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative char values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::optional<QarnPayload> QarnPayload::Read(std::string_view text, std::string& error) {
    QarnPayload payload;
    payload.object = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (payload.object.is_discarded()) {
        error = "not JSON: " + std::string(text.substr(0, 80));
        return std::nullopt;
    }
    if (!payload.object.is_object()) {
        error = "not a JSON object: " + std::string(text.substr(0, 80));
        return std::nullopt;
    }
    return payload;
}

NullableText QarnPayload::Text(std::string_view key) const {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // Numbers and nested values become compact JSON; the replace handler keeps dump from throwing
    // on invalid UTF-8.
    return it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool QarnPayload::Flag(std::string_view key) const {
    NullableText text = Text(key);
    return text && Lower(*text) == "true";
}

int32_t QarnPayload::Int(std::string_view key) const {
    NullableText text = Text(key);
    int32_t value = 0;
    // On failure or overflow from_chars leaves value at 0; it stops at the first non-digit, so
    // "12.7" gives 12.
    if (text) std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

}  // namespace Vorlix
