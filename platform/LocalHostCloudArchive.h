#pragma once
// The emulated cloud: records by key, in the order they were first written.

#include "platform/CloudArchiveRecords.h"

#include <string>
#include <string_view>

namespace Vorlix {

class LocalHostCloudArchive {
public:
    using Map = nlohmann::ordered_map<std::string, DataItem>;

    enum class ReadResult { Whole, Partly, Unreadable };

    std::string ToJson() const;
    // Empty or blank text gives no records; so does text that cannot be read (Unreadable). A
    // record of the wrong kind is dropped and a bad field left at its default, the others kept
    // (Partly). Either way the caller can keep the text before it is overwritten.
    ReadResult FromJson(std::string_view text);

    Map Data;
};

}  // namespace Vorlix
