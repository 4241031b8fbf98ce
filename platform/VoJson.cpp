#include "platform/VoJson.h"

namespace Vorlix {

std::string VoJson::Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<Json> VoJson::Parse(std::string_view text, std::string* error) {
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace Vorlix
