/*
 * Forwards each read to the shared AppConfigAsset, so the first read of a setting may load the
 * file. Nothing is cached here: once AppConfigAsset::SetInstance swaps the settings, later reads
 * see the new ones. Only the channel can differ from the asset, through an optional override that
 * is looked at first.
 */
#pragma once
// The application settings, one read-only accessor per setting. The channel can be overridden for
// this run (the command line's --channel).

#include "platform/AppConfigAsset.h"

#include <optional>

namespace Vorlix {

class AppConfig {
public:
    static AppChannel CHANNEL();
    // Text settings are references into the shared asset. SetInstance replaces that object's
    // contents, so copy a text that must outlive such a call.
    static const std::string& VERSION() { return A().VERSION; }
    static BuildType BUILD_TYPE() { return A().BUILD_TYPE; }
    static const std::string& BUILD_DATE_TIME() { return A().BUILD_DATE_TIME; }
    // Channel identifiers are -1 when the asset leaves them out.
    static int32_t BYTE_DANCE_ANDROID_CHANNEL_ID() { return A().BYTE_DANCE_ANDROID_CHANNEL_ID; }
    static int32_t DOUYIN_VOSDK_CHANNEL_ID() { return A().DOUYIN_VOSDK_CHANNEL_ID; }
    static int32_t KUAISHOU_VOSDK_CHANNEL_ID() { return A().KUAISHOU_VOSDK_CHANNEL_ID; }
    static const std::string& KUAISHOU_APP_ID() { return A().KUAISHOU_APP_ID; }
    // This switch and the BYTE_DANCE one are on when the asset has no value for them; the other GE
    // switches are off.
    static bool KUAISHOU_GE_IS_ON() { return A().KUAISHOU_GE_IS_ON; }
    static const std::string& KUAISHOU_GE_ACCESS_TOKEN() { return A().KUAISHOU_GE_ACCESS_TOKEN; }
    static int32_t KUAISHOU_GE_VERSION() { return A().KUAISHOU_GE_VERSION; }
    static bool BYTE_DANCE_GE_IS_ON() { return A().BYTE_DANCE_GE_IS_ON; }
    static const std::string& BYTE_DANCE_GE_ACCESS_TOKEN() { return A().BYTE_DANCE_GE_ACCESS_TOKEN; }
    static const std::string& BYTE_DANCE_GE_AES_KEY() { return A().BYTE_DANCE_GE_AES_KEY; }
    static int32_t BYTE_DANCE_GE_VERSION() { return A().BYTE_DANCE_GE_VERSION; }
    static int32_t HUAWEI_VOSDK_CHANNEL_ID() { return A().HUAWEI_VOSDK_CHANNEL_ID; }
    static const std::string& HUAWEI_VOSDK_VERSION_NAME() { return A().HUAWEI_VOSDK_VERSION_NAME; }
    static const std::string& HUAWEI_APP_ID() { return A().HUAWEI_APP_ID; }
    static bool HUAWEI_KUAIGAME_GE_IS_ON() { return A().HUAWEI_KUAIGAME_GE_IS_ON; }
    static const std::string& HUAWEI_KUAIGAME_GE_ACCESS_TOKEN() { return A().HUAWEI_KUAIGAME_GE_ACCESS_TOKEN; }
    static int32_t HUAWEI_KUAIGAME_GE_VERSION() { return A().HUAWEI_KUAIGAME_GE_VERSION; }
    static int32_t OPPO_VOSDK_CHANNEL_ID() { return A().OPPO_VOSDK_CHANNEL_ID; }
    static int32_t VIVO_VOSDK_CHANNEL_ID() { return A().VIVO_VOSDK_CHANNEL_ID; }
    static int32_t WX_VOSDK_CHANNEL_ID() { return A().WX_VOSDK_CHANNEL_ID; }
    static int32_t BILIBILI_VOSDK_CHANNEL_ID() { return A().BILIBILI_VOSDK_CHANNEL_ID; }
    static const std::string& BILIBILI_GE_ACCESS_TOKEN() { return A().BILIBILI_GE_ACCESS_TOKEN; }
    static int32_t BILIBILI_GE_VERSION() { return A().BILIBILI_GE_VERSION; }
    static bool BILIBILI_GE_IS_ON() { return A().BILIBILI_GE_IS_ON; }
    static const std::string& WX_GE_ACCESS_TOKEN() { return A().WX_GE_ACCESS_TOKEN; }
    static int32_t WX_GE_VERSION() { return A().WX_GE_VERSION; }
    static bool WX_GE_IS_ON() { return A().WX_GE_IS_ON; }

    // nullopt goes back to the asset's value.
    static void SetChannelOverride(std::optional<AppChannel> channel);

private:
    static const AppConfigAsset& A() { return AppConfigAsset::Instance(); }
    // One override for the whole program; while it is set, CHANNEL() does not touch the settings
    // asset.
    static inline std::optional<AppChannel> channelOverride;
};

}  // namespace Vorlix
