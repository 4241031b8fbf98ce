/*
 * Plain records that the JSON codec reads and writes through their JsonFields lists. Both answers
 * carry an optional ServerInfo under "data" but differ in how they report the outcome. A key
 * missing from an answer leaves its member at the initial value, so a time of 0 can mean that none
 * was sent.
 */
#pragma once
// The server time and the caller's public address, and the answers of the two JSON endpoints
// that report them.

#include "platform/VoJsonCodec.h"

namespace Vorlix {

struct ServerInfo {
    NullableText clientIp;
    int64_t serverTimeMillis = 0;
    int64_t serverTimeSeconds = 0;

    static constexpr auto JsonFields() {
        using T = ServerInfo;
        return std::tuple{JsonField("clientIp", &T::clientIp), JsonField("serverTimeMillis", &T::serverTimeMillis),
                          JsonField("serverTimeSeconds", &T::serverTimeSeconds)};
    }
};

struct MiniServerInfoResult {
    bool succeed = false;
    int32_t code = 0;
    NullableText codeMsg;
    // Empty when the answer has null or no "data", so test it before reading the times.
    std::optional<ServerInfo> data;

    static constexpr auto JsonFields() {
        using T = MiniServerInfoResult;
        return std::tuple{JsonField("succeed", &T::succeed), JsonField("code", &T::code), JsonField("codeMsg", &T::codeMsg),
                          JsonField("data", &T::data)};
    }
};

struct AppServerInfoResult {
    int32_t code = 0;
    NullableText msg;
    NullableText detail;
    std::optional<ServerInfo> data;

    static constexpr auto JsonFields() {
        using T = AppServerInfoResult;
        return std::tuple{JsonField("code", &T::code), JsonField("msg", &T::msg), JsonField("detail", &T::detail),
                          JsonField("data", &T::data)};
    }
};

}  // namespace Vorlix
