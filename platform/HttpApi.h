#pragma once
// A trusted current time and the device's public address, independent of the device clock: a
// fixed list of endpoints is asked in turn until one answers usefully. Overseas editions read the
// "Date" header of large public sites; domestic editions ask the publisher's servers, which also
// report the caller's address. An answer that cannot be read counts as that endpoint failing,
// and every request has a time-out, so a look-up always ends in exactly one callback.

#include "platform/HttpResults.h"
#include "platform/SdkDelegates.h"
#include "platform/ServerInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vorlix {

class HttpApi {
public:
    static void GetServerInfo(Action1<const ServerInfo&> success, Action1<const std::string&> fail);
    static void GetNTP(Action1<int64_t> success, Action1<const std::string&> fail);
    static void GetIp(Action1<const std::string&> success, Action1<const std::string&> fail);

    static const std::vector<std::string>& OverseasEndpoints();
    static const std::vector<std::string>& DomesticEndpoints();
    static constexpr int kTimeOutSeconds = 60;

    // The GET that the look-ups send; empty goes back to the facade's HttpGet, or its
    // HttpGetHeaders when headersOnly (the overseas sites: only their "Date" header is read).
    using HttpGetFn = std::function<void(const std::string& url, Action1<const HttpGetSuccessResult&> success,
                                         Action1<const std::string&> fail, const HeaderPairs& header, int timeOut, bool headersOnly)>;
    static void SetHttpGet(HttpGetFn get);
    static bool HasCacheIp() { return hasCacheIp; }
    static void ClearCacheIp();

private:
    struct Lookup;
    static void TryNext(const std::shared_ptr<Lookup>& lookup, std::string lastError);
    static bool Read(const Lookup& lookup, size_t endpoint, const HttpGetSuccessResult& answer, ServerInfo& info,
                     std::string& error);
    static void CacheIp(const NullableText& address);

    static inline bool hasCacheIp = false;
    static inline std::string ip;
};

}  // namespace Vorlix
