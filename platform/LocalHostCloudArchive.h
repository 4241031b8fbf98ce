#pragma once
// The emulated cloud: records by key, in the order they were first written.

#include "platform/CloudArchiveRecords.h"

#include <string>
#include <string_view>

namespace Vorlix {

class LocalHostCloudArchive {
public:
    using Map = nlohmann::ordered_map<std::string, DataItem>;

    std::string ToJson() const;
    // Empty or blank text gives no records; so does text that cannot be read, which answers false
    // so the caller can keep it.
    bool FromJson(std::string_view text);

    Map Data;
};

}  // namespace Vorlix
