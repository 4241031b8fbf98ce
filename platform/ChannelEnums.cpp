/*
 * Enum values are turned into fixed names through one switch per type; the returned views point at
 * string literals, so they stay valid for the whole run.
 */
#include "platform/ChannelEnums.h"

namespace Vorlix {

std::string_view EnumName(DeviceType value) {
    switch (value) {
        case DeviceType::UnKnown: return "UnKnown";
        case DeviceType::Window: return "Window";
        case DeviceType::Android: return "Android";
        case DeviceType::Ios: return "Ios";
        case DeviceType::Mac: return "Mac";
        case DeviceType::Devtools: return "Devtools";
        case DeviceType::Ohos: return "Ohos";
        case DeviceType::OhosPC: return "OhosPC";
    }
    // Reached by a number without an enumerator, such as DeviceType(9) made by a cast, which is
    // legal for an enum with a fixed underlying type.
    return "UnKnown";
}

std::string_view EnumName(NetworkType value) {
    switch (value) {
        case NetworkType::WIFI: return "WIFI";
        case NetworkType::_5G: return "_5G";
        case NetworkType::_4G: return "_4G";
        case NetworkType::_3G: return "_3G";
        case NetworkType::_2G: return "_2G";
        case NetworkType::NO: return "NO";
        case NetworkType::UnKnown: return "UnKnown";
    }
    return "UnKnown";
}

}  // namespace Vorlix
