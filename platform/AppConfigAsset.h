#pragma once
// The application settings shipped with the build: which edition it is, its version, build type
// and date, and identifiers and switches other editions need. Read from the settings asset
// "config/AppConfig"; a missing or unreadable asset gives one start-up error line and the defaults
// below (those of a newly made asset). Access tokens and keys ship empty: this build reads none.

#include "platform/AppChannel.h"
#include "platform/VoJsonCodec.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Vorlix {

struct AppConfigAsset {
    AppChannel CHANNEL = AppChannel::Android;
    std::string VERSION = "1.0.0";
    BuildType BUILD_TYPE = BuildType::Release;
    std::string BUILD_DATE_TIME = "230830";
    int32_t BYTE_DANCE_ANDROID_CHANNEL_ID = -1;
    int32_t DOUYIN_VOSDK_CHANNEL_ID = -1;
    int32_t KUAISHOU_VOSDK_CHANNEL_ID = -1;
    std::string KUAISHOU_APP_ID;
    bool KUAISHOU_GE_IS_ON = true;
    std::string KUAISHOU_GE_ACCESS_TOKEN;
    int32_t KUAISHOU_GE_VERSION = 1;
    bool BYTE_DANCE_GE_IS_ON = true;
    std::string BYTE_DANCE_GE_ACCESS_TOKEN;
    std::string BYTE_DANCE_GE_AES_KEY;
    int32_t BYTE_DANCE_GE_VERSION = 0;
    int32_t HUAWEI_VOSDK_CHANNEL_ID = -1;
    std::string HUAWEI_VOSDK_VERSION_NAME;
    std::string HUAWEI_APP_ID;
    std::string HUAWEI_KUAIGAME_GE_ACCESS_TOKEN;
    int32_t HUAWEI_KUAIGAME_GE_VERSION = 1;
    bool HUAWEI_KUAIGAME_GE_IS_ON = false;
    int32_t WX_VOSDK_CHANNEL_ID = -1;
    int32_t VIVO_VOSDK_CHANNEL_ID = -1;
    int32_t OPPO_VOSDK_CHANNEL_ID = -1;
    int32_t BILIBILI_VOSDK_CHANNEL_ID = -1;
    std::string BILIBILI_GE_ACCESS_TOKEN;
    int32_t BILIBILI_GE_VERSION = 1;
    bool BILIBILI_GE_IS_ON = false;
    std::string WX_GE_ACCESS_TOKEN;
    int32_t WX_GE_VERSION = 1;
    bool WX_GE_IS_ON = false;

    // The settings in use, loaded on first access.
    static const AppConfigAsset& Instance();
    // Replaces the settings in use (tests); nullopt loads the asset again on the next access.
    static void SetInstance(std::optional<AppConfigAsset> asset);

    // Reads a settings file. A field of the wrong kind keeps its default and is logged; nullopt
    // (with the reason) when the file is missing or is not a JSON object.
    static std::optional<AppConfigAsset> Load(const std::filesystem::path& file, std::string* error = nullptr);
    static AppConfigAsset FromJson(const Json& object, const std::string& source);

    static constexpr const char* kAddress = "config/AppConfig";

    static constexpr auto JsonFields() {
        using T = AppConfigAsset;
        return std::tuple{JsonField("CHANNEL", &T::CHANNEL),
                          JsonField("VERSION", &T::VERSION),
                          JsonField("BUILD_TYPE", &T::BUILD_TYPE),
                          JsonField("BUILD_DATE_TIME", &T::BUILD_DATE_TIME),
                          JsonField("BYTE_DANCE_ANDROID_CHANNEL_ID", &T::BYTE_DANCE_ANDROID_CHANNEL_ID),
                          JsonField("DOUYIN_VOSDK_CHANNEL_ID", &T::DOUYIN_VOSDK_CHANNEL_ID),
                          JsonField("KUAISHOU_VOSDK_CHANNEL_ID", &T::KUAISHOU_VOSDK_CHANNEL_ID),
                          JsonField("KUAISHOU_APP_ID", &T::KUAISHOU_APP_ID),
                          JsonField("KUAISHOU_GE_IS_ON", &T::KUAISHOU_GE_IS_ON),
                          JsonField("KUAISHOU_GE_ACCESS_TOKEN", &T::KUAISHOU_GE_ACCESS_TOKEN),
                          JsonField("KUAISHOU_GE_VERSION", &T::KUAISHOU_GE_VERSION),
                          JsonField("BYTE_DANCE_GE_IS_ON", &T::BYTE_DANCE_GE_IS_ON),
                          JsonField("BYTE_DANCE_GE_ACCESS_TOKEN", &T::BYTE_DANCE_GE_ACCESS_TOKEN),
                          JsonField("BYTE_DANCE_GE_AES_KEY", &T::BYTE_DANCE_GE_AES_KEY),
                          JsonField("BYTE_DANCE_GE_VERSION", &T::BYTE_DANCE_GE_VERSION),
                          JsonField("HUAWEI_VOSDK_CHANNEL_ID", &T::HUAWEI_VOSDK_CHANNEL_ID),
                          JsonField("HUAWEI_VOSDK_VERSION_NAME", &T::HUAWEI_VOSDK_VERSION_NAME),
                          JsonField("HUAWEI_APP_ID", &T::HUAWEI_APP_ID),
                          JsonField("HUAWEI_KUAIGAME_GE_ACCESS_TOKEN", &T::HUAWEI_KUAIGAME_GE_ACCESS_TOKEN),
                          JsonField("HUAWEI_KUAIGAME_GE_VERSION", &T::HUAWEI_KUAIGAME_GE_VERSION),
                          JsonField("HUAWEI_KUAIGAME_GE_IS_ON", &T::HUAWEI_KUAIGAME_GE_IS_ON),
                          JsonField("WX_VOSDK_CHANNEL_ID", &T::WX_VOSDK_CHANNEL_ID),
                          JsonField("VIVO_VOSDK_CHANNEL_ID", &T::VIVO_VOSDK_CHANNEL_ID),
                          JsonField("OPPO_VOSDK_CHANNEL_ID", &T::OPPO_VOSDK_CHANNEL_ID),
                          JsonField("BILIBILI_VOSDK_CHANNEL_ID", &T::BILIBILI_VOSDK_CHANNEL_ID),
                          JsonField("BILIBILI_GE_ACCESS_TOKEN", &T::BILIBILI_GE_ACCESS_TOKEN),
                          JsonField("BILIBILI_GE_VERSION", &T::BILIBILI_GE_VERSION),
                          JsonField("BILIBILI_GE_IS_ON", &T::BILIBILI_GE_IS_ON),
                          JsonField("WX_GE_ACCESS_TOKEN", &T::WX_GE_ACCESS_TOKEN),
                          JsonField("WX_GE_VERSION", &T::WX_GE_VERSION),
                          JsonField("WX_GE_IS_ON", &T::WX_GE_IS_ON)};
    }
};

}  // namespace Vorlix
