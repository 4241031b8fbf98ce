#include "platform/VoJson.h"

#include "engine/log/Log.h"

namespace Vorlix {

namespace {

// Whether arrays and objects nest deeper than limit, outside strings. The JSON library's tree is
// copied and freed recursively, so a deep enough text would overflow the stack later on.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

void JsonReadLog::Note(const std::string& why, const char* outcome) {
    ++count;
    eng::Log::Warning("Vorlix", "{}: {}; {}", record, why, outcome);
}

std::string VoJson::Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<Json> VoJson::Parse(std::string_view text, std::string* error) {
    if (NestsDeeperThan(text, kMaxDepth)) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace Vorlix
