#pragma once
// A JSON object in memory: text keys in insertion order to any value. Whole numbers read as 64-bit
// integers, numbers with a fraction as doubles, nested objects and arrays as JSON nodes.

#include "platform/VoJsonCodec.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vorlix {

class VoJsonObject {
public:
    VoJsonObject() = default;

    std::string ToJson() const;
    // nullopt (with the reason) for text that is not a JSON object.
    static std::optional<VoJsonObject> FromJson(std::string_view text, std::string* error = nullptr);

    const Json* Find(std::string_view key) const;
    void Set(const std::string& key, Json value) { values[key] = std::move(value); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    size_t Size() const { return values.size(); }
    const Json& Values() const { return values; }

private:
    Json values = Json::object();
};

}  // namespace Vorlix
