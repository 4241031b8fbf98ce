#pragma once
// Device information and cross-promotion entries from the channel. Field names are the JSON keys.

#include "platform/VoJsonCodec.h"

namespace Vorlix {

struct DeviceInfo {
    NullableText GAID;  // advertising identifier
    NullableText gaid;  // the same identifier under the lower-case key
    double availRuntimeMemory = 0;
    NullableText systemRuntimeMemory;
    NullableText gameVersion;
    int32_t gameCode = 0;
    NullableText gamePackage;
    NullableText gameSHA1;
    NullableText country;

    static constexpr auto JsonFields() {
        using T = DeviceInfo;
        return std::tuple{JsonField("GAID", &T::GAID), JsonField("gaid", &T::gaid),
                          JsonField("availRuntimeMemory", &T::availRuntimeMemory),
                          JsonField("systemRuntimeMemory", &T::systemRuntimeMemory), JsonField("gameVersion", &T::gameVersion),
                          JsonField("gameCode", &T::gameCode), JsonField("gamePackage", &T::gamePackage),
                          JsonField("gameSHA1", &T::gameSHA1), JsonField("country", &T::country)};
    }
};

struct CrossInfo {
    NullableText type;
    NullableText name;
    NullableText package;  // application id of the promoted app
    NullableText pic;      // picture address
    NullableText desc;
    int32_t weight = 0;
    bool isInstall = false;

    static constexpr auto JsonFields() {
        using T = CrossInfo;
        return std::tuple{JsonField("type", &T::type), JsonField("name", &T::name), JsonField("package", &T::package),
                          JsonField("pic", &T::pic), JsonField("desc", &T::desc), JsonField("weight", &T::weight),
                          JsonField("isInstall", &T::isInstall)};
    }
};

}  // namespace Vorlix
