#include "android/QarnPayload.h"


#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Vorlix {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::optional<QarnPayload> QarnPayload::Read(std::string_view text, std::string& error) {
    const nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        error = "not JSON: " + std::string(text.substr(0, 80));
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        error = "not a JSON object: " + std::string(text.substr(0, 80));
        return std::nullopt;
    }
    QarnPayload payload;
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        const nlohmann::json& v = it.value();
        NullableText value;
        if (v.is_string()) value = v.get<std::string>();
        else if (!v.is_null()) value = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        payload.values[it.key()] = std::move(value);
    }
    return payload;
}

NullableText QarnPayload::Text(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? std::nullopt : it->second;
}

bool QarnPayload::Flag(std::string_view key) const {
    NullableText text = Text(key);
    return text && Lower(*text) == "true";
}

int32_t QarnPayload::Int(std::string_view key) const {
    NullableText text = Text(key);
    int32_t value = 0;
    if (text) std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

}  // namespace Vorlix
