/*
 * Finds the server time and the client address by asking a list of endpoints one after another
 * until one gives a readable answer. GetServerInfo picks the list, TryNext sends one request at a
 * time, and Read turns the answer into a ServerInfo or an error that leads to the next endpoint.
 * GetNTP and GetIp are thin wrappers around that chain. The address is cached between calls and
 * the time is not.
 */
#include "platform/HttpApi.h"

#include "platform/CommonTool.h"
#include "platform/HttpDate.h"
#include "platform/VoJson.h"
#include "platform/VorlixSdk.h"

#include <charconv>
#include <cstdint>
#include <fmt/format.h>
#include <memory>

namespace Vorlix {

namespace {

// A function-local static returned by reference, so SetHttpGet can assign to it; assigning an
// empty function brings back the SDK's own requests.
HttpApi::HttpGetFn& GetOverride() {
    static HttpApi::HttpGetFn get;
    return get;
}

// "1700000000.75" -> (1700000000, 1700000000750), read from the digits so no rounding creeps in.
std::optional<std::pair<int64_t, int64_t>> ParseSeconds(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    std::string_view whole = text.substr(0, text.find('.'));
    // Comparing sizes tells "12" from "12.": both have an empty fraction, but only the second
    // contains a dot, and it is refused below.
    std::string_view fraction = whole.size() < text.size() ? text.substr(whole.size() + 1) : std::string_view();
    // An empty text passes this test, so emptiness is checked separately; signs and inner spaces
    // fail it.
    auto digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
    if (whole.empty() || !digits(whole) || !digits(fraction) || (whole.size() < text.size() && fraction.empty())) return std::nullopt;
    int64_t seconds = 0;
    auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), seconds);
    // The bound leaves room for the multiplication by 1000 plus up to 999 milliseconds without
    // overflow.
    if (ec != std::errc() || end != whole.data() + whole.size() || seconds > INT64_MAX / 1000 - 1) return std::nullopt;
    int64_t millis = 0;
    // Takes exactly three digits, padding with zeros and dropping the rest: "7" gives 700, "75"
    // gives 750 and "1239" gives 123.
    for (size_t i = 0; i < 3; ++i) millis = millis * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return std::pair{seconds, seconds * 1000 + millis};
}

}  // namespace

// State of one running lookup. The callbacks hold it through a shared_ptr, so it lives until the
// last pending request lets go of it.
struct HttpApi::Lookup {
    bool sea = false;
    // Points at one of the static lists, which outlive every lookup.
    const std::vector<std::string>* endpoints = nullptr;
    size_t next = 0;
    Action1<const ServerInfo&> success;
    Action1<const std::string&> fail;
};

const std::vector<std::string>& HttpApi::OverseasEndpoints() {
    // Home pages of a software maker, a search engine, an online shop and a social network.
    static const std::vector<std::string> endpoints = {"https://www.microsoft.com/", "https://www.google.com/",
                                                       "https://www.amazon.com/", "https://www.facebook.com/"};
    return endpoints;
}

// The order matters: Read picks the answer format by index, so inserting or moving an entry means
// changing its branches too.
const std::vector<std::string>& HttpApi::DomesticEndpoints() {
    // The publisher's mini-game content server, app user server and older info server.
    static const std::vector<std::string> endpoints = {"https://minigame.vorlix.example/api/game_content/server_info",
                                                       "https://user.vorlix.example/inner/user/server_info",
                                                       "https://info.vorlix.example/info"};
    return endpoints;
}

void HttpApi::SetHttpGet(HttpGetFn get) { GetOverride() = std::move(get); }

void HttpApi::ClearCacheIp() {
    hasCacheIp = false;
    ip.clear();
}

// A missing or empty address leaves an earlier cached one in place.
void HttpApi::CacheIp(const NullableText& address) {
    if (!address || address->empty()) return;
    ip = *address;
    hasCacheIp = true;
}

void HttpApi::GetServerInfo(Action1<const ServerInfo&> success, Action1<const std::string&> fail) {
    VorlixSdk::Log("[HttpApi] GetServerInfo..");
    auto lookup = std::make_shared<Lookup>();
    lookup->sea = CommonTool::IsSeaApp();
    lookup->endpoints = lookup->sea ? &OverseasEndpoints() : &DomesticEndpoints();
    lookup->success = std::move(success);
    lookup->fail = std::move(fail);
    TryNext(lookup, "");
}

// Once the list is used up, the caller hears only the error of the last endpoint; earlier ones are
// overwritten on the way.
void HttpApi::TryNext(const std::shared_ptr<Lookup>& lookup, std::string lastError) {
    if (lookup->next >= lookup->endpoints->size()) {
        if (lookup->fail) lookup->fail(lastError);
        return;
    }
    // The index moves on before the request goes out, so a callback that runs immediately already
    // continues with the next endpoint.
    size_t endpoint = lookup->next++;
    const std::string& url = (*lookup->endpoints)[endpoint];
    auto onAnswer = [lookup, endpoint](const HttpGetSuccessResult& answer) {
        // The body may carry the caller's address: only its size goes to the log.
        VorlixSdk::Log(fmt::format("TryGetServerInfo code={}, data=<{} bytes>", answer.StatusCode, answer.Data.size()));
        ServerInfo info;
        std::string error;
        if (!Read(*lookup, endpoint, answer, info, error)) {
            TryNext(lookup, std::move(error));
            return;
        }
        if (lookup->success) lookup->success(info);
    };
    auto onFail = [lookup](const std::string& error) { TryNext(lookup, error); };
    if (GetOverride())
        GetOverride()(url, std::move(onAnswer), std::move(onFail), {}, kTimeOutSeconds, lookup->sea);
    else if (lookup->sea)
        VorlixSdk::Instance().HttpGetHeaders(url, std::move(onAnswer), std::move(onFail), kTimeOutSeconds);
    else
        VorlixSdk::Instance().HttpGet(url, std::move(onAnswer), std::move(onFail), {}, kTimeOutSeconds);
}

// Returns true with info filled, or false with error set, which TryNext carries to the next
// attempt.
bool HttpApi::Read(const Lookup& lookup, size_t endpoint, const HttpGetSuccessResult& answer, ServerInfo& info, std::string& error) {
    const std::string& url = (*lookup.endpoints)[endpoint];
    const std::string unreadable = url + " 返回数据无法解析";
    if (lookup.sea) {
        auto date = answer.Header.find("Date");
        if (date == answer.Header.end()) {
            error = "header no  key:Date";
            return false;
        }
        std::optional<int64_t> seconds = HttpDate::ParseUnixSeconds(date->second);
        if (!seconds) {
            error = unreadable;
            return false;
        }
        info.serverTimeSeconds = *seconds;
        // The header date is read in whole seconds, so the milliseconds always end in 000.
        info.serverTimeMillis = *seconds * 1000;
        // Overseas answers carry no client address; it is set to empty text, not null, and the
        // cache is left alone.
        info.clientIp = "";
        return true;
    }
    if (answer.Data.empty()) {
        error = url + " 域名出错了";
        return false;
    }
    if (endpoint == 0 || endpoint == 1) {
        std::optional<ServerInfo> data;
        if (endpoint == 0) {
            auto result = VoJson::FromJson<MiniServerInfoResult>(answer.Data);
            if (result) data = result->data;
            // Three outcomes are kept apart: unparsable text, a parsed answer without data, and
            // usable data.
            if (result && !data) error = "MiniServerInfoResult.data为空";
            if (!result) error = unreadable;
        } else {
            auto result = VoJson::FromJson<AppServerInfoResult>(answer.Data);
            if (result) data = result->data;
            if (result && !data) error = "AppServerInfoResult.data为空";
            if (!result) error = unreadable;
        }
        if (!data) return false;
        CacheIp(data->clientIp);
        info = *data;
        return true;
    }
    if (endpoint == 2) {
        // Expects "address|seconds": with "|1700000000.75" at the end, the part after the bar
        // gives 1700000000 seconds and 1700000000750 milliseconds.
        size_t bar = answer.Data.find('|');
        std::optional<std::pair<int64_t, int64_t>> time;
        if (bar != std::string::npos) time = ParseSeconds(std::string_view(answer.Data).substr(bar + 1));
        if (!time) {
            error = unreadable;
            return false;
        }
        // The bar is known to exist here, because time is only set when it was found; the address
        // is cached only after the time proved readable.
        info.clientIp = answer.Data.substr(0, bar);
        CacheIp(info.clientIp);
        info.serverTimeSeconds = time->first;
        info.serverTimeMillis = time->second;
        return true;
    }
    error = url + " 域名出错了";
    return false;
}

// The time comes from the same HTTP lookup, cut to whole seconds, and each call asks again.
void HttpApi::GetNTP(Action1<int64_t> success, Action1<const std::string&> fail) {
    GetServerInfo(
        [success = std::move(success)](const ServerInfo& info) {
            if (success) success(info.serverTimeSeconds);
        },
        std::move(fail));
}

// A cached address is answered at once, before returning; otherwise the answer may come later from
// the lookup.
void HttpApi::GetIp(Action1<const std::string&> success, Action1<const std::string&> fail) {
    if (hasCacheIp) {
        if (success) success(ip);
        return;
    }
    // Overseas lookups never yield an address, so the empty answer is given without spending a
    // request.
    if (CommonTool::IsSeaApp()) {
        if (success) success("");
        return;
    }
    GetServerInfo(
        [success = std::move(success)](const ServerInfo& info) {
            // An answer with a readable time but no address still counts as success, so callers
            // must accept empty text.
            if (success) success(info.clientIp.value_or(""));
        },
        std::move(fail));
}

}  // namespace Vorlix
