/*
 * Holds plain data with no logic: messages become records whose text fields are nullable, so a
 * missing value stays different from an empty one. The constants give the texts to compare type
 * and event fields with, and the JsonFields tuples tie members to JSON keys for the codec.
 */
#pragma once
// The records the Java side's messages are read into, with the text constants it sends.

#include "platform/VoJsonCodec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorlix {

struct QarnLoginResult {
    NullableText uid;
    NullableText name;
    NullableText token;
    NullableText userPic;
};

struct QarnPayResult {
    // Starts as false, so a record that was never filled in does not pass for a successful
    // purchase.
    bool state = false;
    NullableText productId;
    NullableText cpOrderId;
    NullableText code;
    NullableText msg;
    NullableText token;
};

struct QarnAdResult {
    static constexpr const char* AD_TYPE_SPLASH = "splash";
    static constexpr const char* AD_TYPE_BANNER = "banner";
    static constexpr const char* AD_TYPE_INTERS = "inters";
    static constexpr const char* AD_TYPE_REWARD_INTERS = "rewardInters";
    // The video type is the text "reward", which is also the beginning of "rewardInters", so
    // compare whole strings and never prefixes.
    static constexpr const char* AD_TYPE_VIDEO = "reward";
    static constexpr const char* AD_TYPE_NATIVE = "native";
    static constexpr const char* AD_TYPE_TEMPLATE = "template";
    static constexpr const char* AD_TYPE_NATIVE_BANNER = "nativeBanner";
    static constexpr const char* AD_EVENT_FAILED = "onAdFailed";
    static constexpr const char* AD_EVENT_LOADED = "onAdReady";
    static constexpr const char* AD_EVENT_SHOWED = "onAdShow";
    static constexpr const char* AD_EVENT_CLOSED = "onAdClose";
    static constexpr const char* AD_EVENT_REWARDED = "onAdReward";
    static constexpr const char* AD_EVENT_CLICK = "onAdClick";

    NullableText adType;
    // Says what happened, while adType says to which kind of advert; neither is enough alone,
    // since "onAdClose" can belong to several kinds.
    NullableText eventType;
    NullableText adId;
};

struct QarnSnapshotResult {
    static constexpr const char* TYPE_LOGIN = "login";
    static constexpr const char* TYPE_LOAD = "load";
    static constexpr const char* TYPE_SAVE = "save";
    static constexpr const char* TYPE_ACTIVE = "active";
    static constexpr const char* TYPE_SCORE = "score";
    static constexpr const char* TYPE_TOP_SCORES = "topScores";

    NullableText type;
    NullableText code;
    NullableText data;
};

// Declared for this channel; no operation sends them.
struct QarnPayParams {
    NullableText productId;
    NullableText productName;
    NullableText productDesc;
    int32_t price = 0;
    NullableText currency;
    NullableText cpOrderId;
    // The keys are literals, separate from the member names, so renaming a member leaves the JSON
    // key as it was.
    static constexpr auto JsonFields() {
        using T = QarnPayParams;
        return std::tuple{JsonField("productId", &T::productId), JsonField("productName", &T::productName),
                          JsonField("productDesc", &T::productDesc), JsonField("price", &T::price),
                          JsonField("currency", &T::currency), JsonField("cpOrderId", &T::cpOrderId)};
    }
};

struct ArchiveDataItem {
    NullableText key;
    int64_t version = 0;
    NullableText data;
    static constexpr auto JsonFields() {
        using T = ArchiveDataItem;
        // A new member stays out of this list until it is added to the tuple by hand.
        return std::tuple{JsonField("key", &T::key), JsonField("version", &T::version), JsonField("data", &T::data)};
    }
};

struct QarnGoogleCloudArchiveData {
    std::vector<ArchiveDataItem> items;
};

}  // namespace Vorlix
