/*
 * Turns channel and build-type values into text, with the plain number as the fallback.
 */
#include "platform/AppChannel.h"

#include <array>
#include <string_view>

namespace Vorlix {

std::string EnumName(AppChannel channel) {
    // The position is the enumeration value, so 11 gives "GooglePlay"; inserting a name in the
    // middle would shift all later ones.
    static constexpr std::array<std::string_view, 29> kNames = {
        "Unknown",    "Android",    "Overseas",   "IOS",        "IOSOverseas", "Edition_5",  "Edition_6",  "WXMiniGame",
        "Edition_8",  "Edition_9",  "Edition_10", "GooglePlay", "WXMiniGame2", "Edition_13", "Edition_14", "WXMiniGame3",
        "Edition_16", "Edition_17", "Edition_18", "Edition_19", "Edition_20",  "Overseas2",  "Android2",   "Edition_23",
        "Edition_24", "Edition_25", "Edition_26", "Edition_27", "GooglePlay2"};
    auto value = int32_t(channel);
    // A settings file can hold a number outside the enumeration: 40 comes back as "40" and -1 as
    // "-1".
    if (value >= 0 && size_t(value) < kNames.size()) return std::string(kNames[size_t(value)]);
    return std::to_string(value);
}

std::string EnumName(BuildType type) {
    switch (type) {
        case BuildType::Base: return "Base";
        case BuildType::Alpha: return "Alpha";
        case BuildType::Beta: return "Beta";
        case BuildType::RC: return "RC";
        case BuildType::Release: return "Release";
    }
    return std::to_string(int32_t(type));
}

}  // namespace Vorlix
