/*
 * Turns the records into JSON text and back, grading each read by whether the log took any notes.
 */
#include "platform/LocalHostCloudArchive.h"

#include "platform/VoJson.h"

#include <algorithm>

namespace Vorlix {

std::string LocalHostCloudArchive::ToJson() const { return VoJson::ToJson(Data); }

LocalHostCloudArchive::ReadResult LocalHostCloudArchive::FromJson(std::string_view text) {
    Data.clear();
    // The test is also true for a text of no characters, so a store never written counts as Whole.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }))
        return ReadResult::Whole;
    JsonReadLog log("LocalHostCloudArchive");
    std::optional<Map> read = VoJson::FromJson<Map>(text, log);
    if (!read) return ReadResult::Unreadable;
    Data = std::move(*read);
    return log.Count() == 0 ? ReadResult::Whole : ReadResult::Partly;
}

}  // namespace Vorlix
