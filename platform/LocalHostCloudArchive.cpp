#include "platform/LocalHostCloudArchive.h"

#include "platform/VoJson.h"

#include <algorithm>

namespace Vorlix {

std::string LocalHostCloudArchive::ToJson() const { return VoJson::ToJson(Data); }

bool LocalHostCloudArchive::FromJson(std::string_view text) {
    Data.clear();
    if (std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; })) return true;
    std::optional<Map> read = VoJson::FromJson<Map>(text);
    if (!read) return false;
    Data = std::move(*read);
    return true;
}

}  // namespace Vorlix
