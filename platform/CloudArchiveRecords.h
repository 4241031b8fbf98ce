/*
 * Plain value records for cloud saves, each with a JsonFields tuple that pairs JSON keys with
 * member pointers. A stored item and a fetched item have the same three fields, while a key
 * listing carries versions without content.
 */
#pragma once
// Cloud-save records: what is stored per key and what the cloud-save calls answer.

#include "platform/VoJsonCodec.h"

#include <vector>

namespace Vorlix {

struct DataItem {
    std::string Key;
    int64_t Version = 0;
    std::string Content;

    static constexpr auto JsonFields() {
        using T = DataItem;
        return std::tuple{JsonField("Key", &T::Key), JsonField("Version", &T::Version), JsonField("Content", &T::Content)};
    }
};

struct CloudArchiveGetDateResult {
    std::string Key;
    int64_t Version = 0;
    std::string Content;

    static constexpr auto JsonFields() {
        using T = CloudArchiveGetDateResult;
        return std::tuple{JsonField("Key", &T::Key), JsonField("Version", &T::Version), JsonField("Content", &T::Content)};
    }
};

// The keys are lower case here but capitalised in the records above, so the tuples are not
// interchangeable.
struct ArchiveKeyInfo {
    std::string key;
    int64_t version = 0;

    static constexpr auto JsonFields() {
        using T = ArchiveKeyInfo;
        return std::tuple{JsonField("key", &T::key), JsonField("version", &T::version)};
    }
};

// One entry per listed key, nested through ArchiveKeyInfo's own field tuple.
struct CloudArchiveGetKeysResult {
    std::vector<ArchiveKeyInfo> KeyVersion;

    static constexpr auto JsonFields() { return std::tuple{JsonField("KeyVersion", &CloudArchiveGetKeysResult::KeyVersion)}; }
};

}  // namespace Vorlix
