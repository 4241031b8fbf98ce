/*
 * Turns objects to and from JSON text through VoJson and looks up keys, with null for a missing
 * key.
 */
#include "platform/VoJsonObject.h"

#include "platform/VoJson.h"

namespace Vorlix {

std::string VoJsonObject::ToJson() const { return VoJson::Dump(values); }

std::optional<VoJsonObject> VoJsonObject::FromJson(std::string_view text, std::string* error) {
    std::optional<Json> parsed = VoJson::Parse(text, error);
    if (!parsed) return std::nullopt;
    // Valid text such as [1,2] parses but is refused, since values must stay an object.
    if (!parsed->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    VoJsonObject object;
    object.values = std::move(*parsed);
    return object;
}

const Json* VoJsonObject::Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

}  // namespace Vorlix
