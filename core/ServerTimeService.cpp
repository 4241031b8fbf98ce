#include "core/ServerTimeService.h"

#include "core/CommonUtils.h"
#include "core/Debugger.h"
#include "core/WebTransport.h"

#include "platform/HttpDate.h"
#include "platform/SdkLogText.h"

#include "engine/asset/JsonRead.h"
#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/system/Files.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace {

std::vector<std::string_view> SplitExact(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    for (size_t i = 0; i + part.size() <= text.size(); ++i)
        if (EqualsNoCase(text.substr(i, part.size()), part)) return true;
    return false;
}

std::optional<int> Digits(std::string_view s, size_t minCount, size_t maxCount) {
    if (s.size() < minCount || s.size() > maxCount) return std::nullopt;
    if (s.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::optional<int> MonthOf(std::string_view s) {
    static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (size_t i = 0; i < kMonths.size(); ++i)
        if (EqualsNoCase(s, kMonths[i])) return int(i + 1);
    return std::nullopt;
}

// 0 for Sunday.
std::optional<int> WeekdayOf(std::string_view s) {
    static constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (size_t i = 0; i < kDays.size(); ++i)
        if (EqualsNoCase(s, kDays[i])) return int(i);
    return std::nullopt;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Fields out of range would carry over into a different date: refuse them instead.
std::optional<int64_t> ExactUnix(const eng::CivilDate& date) {
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.hour > 23 || date.minute > 59 || date.second > 59 ||
        date.hour < 0 || date.minute < 0 || date.second < 0)
        return std::nullopt;
    int64_t unix = eng::WallClock::UnixFromCivil(date);
    if (!(eng::WallClock::CivilFromUnix(unix) == date)) return std::nullopt;
    return unix;
}

// "08:49:37" (or "08:49" when seconds may be left out).
bool ReadClock(std::string_view text, eng::CivilDate& date, bool secondsOptional) {
    auto hms = SplitExact(text, ':');
    if (hms.size() != 3 && !(secondsOptional && hms.size() == 2)) return false;
    auto h = Digits(hms[0], 2, 2), m = Digits(hms[1], 2, 2);
    auto s = hms.size() == 3 ? Digits(hms[2], 2, 2) : std::optional<int>(0);
    if (!h || !m || !s) return false;
    date.hour = *h;
    date.minute = *m;
    date.second = *s;
    return true;
}

// "+08:00", "+0800", "-5", "+05:30": seconds east of UTC.
std::optional<int> ReadOffset(std::string_view text) {
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const int sign = text[0] == '-' ? -1 : 1;
    std::string_view rest = text.substr(1);
    std::optional<int> hours, minutes = 0;
    if (size_t colon = rest.find(':'); colon != std::string_view::npos) {
        hours = Digits(rest.substr(0, colon), 1, 2);
        minutes = Digits(rest.substr(colon + 1), 2, 2);
    } else if (rest.size() > 2) {
        hours = Digits(rest.substr(0, rest.size() - 2), 1, 2);
        minutes = Digits(rest.substr(rest.size() - 2), 2, 2);
    } else {
        hours = Digits(rest, 1, 2);
    }
    if (!hours || !minutes || *hours > 14 || *minutes > 59) return std::nullopt;
    return sign * (*hours * 3600 + *minutes * 60);
}

// "ddd, dd MMM yyyy HH:mm:ss <zone>", single blanks, the day name matching the date. The zone is
// "GMT" or a numeric offset, as the caller asks. Answers UTC unix seconds.
std::optional<int64_t> ReadFixedForm(std::string_view text, bool numericZone) {
    auto parts = SplitExact(text, ' ');
    if (parts.size() != 6 || parts[0].size() != 4 || parts[0].back() != ',') return std::nullopt;
    auto weekday = WeekdayOf(parts[0].substr(0, 3));
    auto day = Digits(parts[1], 2, 2);
    auto month = MonthOf(parts[2]);
    auto year = Digits(parts[3], 4, 4);
    if (!weekday || !day || !month || !year) return std::nullopt;
    eng::CivilDate date{*year, *month, *day, 0, 0, 0};
    if (!ReadClock(parts[4], date, false)) return std::nullopt;
    int offset = 0;
    if (numericZone) {
        std::optional<int> zone = ReadOffset(parts[5]);
        if (!zone) return std::nullopt;
        offset = *zone;
    } else if (!EqualsNoCase(parts[5], "GMT")) {
        return std::nullopt;
    }
    auto unix = ExactUnix(date);
    if (!unix) return std::nullopt;
    if (((FloorDiv(*unix, 86400) + 4) % 7 + 7) % 7 != *weekday) return std::nullopt;
    return *unix - offset;
}

// "yyyy-MM-dd", "yyyy/MM/dd", optionally with " HH:mm[:ss]" or "THH:mm[:ss]" and then "Z" or a
// numeric zone. Without a zone the text is already local.
std::optional<eng::CivilDate> ReadIsoLike(std::string_view text) {
    if (text.size() < 10) return std::nullopt;
    const char sep = text[4];
    if ((sep != '-' && sep != '/') || text[7] != sep) return std::nullopt;
    auto year = Digits(text.substr(0, 4), 4, 4), month = Digits(text.substr(5, 2), 2, 2), day = Digits(text.substr(8, 2), 2, 2);
    if (!year || !month || !day) return std::nullopt;
    eng::CivilDate date{*year, *month, *day, 0, 0, 0};
    std::string_view rest = text.substr(10);
    std::optional<int> offset;
    if (!rest.empty()) {
        if (rest[0] != ' ' && rest[0] != 'T') return std::nullopt;
        rest.remove_prefix(1);
        size_t zoneAt = rest.find_first_of("Z+-");
        std::string_view zone = zoneAt == std::string_view::npos ? std::string_view() : rest.substr(zoneAt);
        if (!ReadClock(rest.substr(0, zoneAt), date, true)) return std::nullopt;
        if (zone == "Z") offset = 0;
        else if (!zone.empty() && !(offset = ReadOffset(zone))) return std::nullopt;
    }
    auto unix = ExactUnix(date);
    if (!unix) return std::nullopt;
    if (!offset) return date;
    return CommonUtils::UnixToDateTime(*unix - *offset);
}

}  // namespace

eng::CivilDate ServerTimeService::ParseHttpDate(std::string_view text) {
    std::optional<int64_t> utc;
    if (text.find("+0") != std::string_view::npos) {
        std::string stripped(text);
        for (size_t at; (at = stripped.find("GMT")) != std::string::npos;) stripped.erase(at, 3);
        utc = ReadFixedForm(stripped, true);
    } else if (ContainsNoCase(text, "GMT")) {
        utc = ReadFixedForm(text, false);
    } else {
        if (auto local = ReadIsoLike(text)) return *local;
        utc = Vorlix::HttpDate::ParseUnixSeconds(text);
    }
    return utc ? CommonUtils::UnixToDateTime(*utc) : kMinDate;
}

std::optional<int64_t> ServerTimeService::ParseDateParts(std::string_view text) {
    std::vector<int> values;
    size_t i = 0;
    bool readable = true;
    while (readable && i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '/' || text[i] == ':')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '/' && text[i] != ':') ++i;
        if (i == start) break;
        auto value = Digits(text.substr(start, i - start), 1, 4);
        if (!value) readable = false;
        else values.push_back(*value);
    }
    std::optional<int64_t> unix;
    if (readable && values.size() == 6) unix = ExactUnix({values[0], values[1], values[2], values[3], values[4], values[5]});
    if (!unix) {
        Debugger::LogError("ServerTimeService: not a date \"" + std::string(text.substr(0, 64)) + "\" (yyyy/MM/dd HH:mm:ss)");
        return std::nullopt;
    }
    return CommonUtils::DateTimeToUnix({values[0], values[1], values[2], values[3], values[4], values[5]}, 1);
}

const std::string& ServerTimeService::SyncAddress() {
    if (syncAddress) return *syncAddress;
    syncAddress = kDefaultAddress;
    const std::filesystem::path root = eng::Engine::Exists() ? eng::Engine::Current().AssetRoot() : std::filesystem::path(LANESPLIT_ASSET_DIR);
    const std::filesystem::path file = root / (std::string(kSettingsAddress) + ".json");
    nlohmann::json json;
    std::string why;
    std::optional<std::string> text = eng::Files::ReadText(file);
    if (!text)
        why = "missing or unreadable file";
    else if (eng::ParseJson(*text, file.string(), json, why)) {
        auto it = json.is_object() ? json.find("address") : json.end();
        if (it != json.end() && it->is_string())
            syncAddress = it->get<std::string>();
        else
            why = "no text \"address\"";
    }
    if (!why.empty()) Debugger::LogError("ServerTimeService: " + file.string() + ": " + why + "; polling " + kDefaultAddress);
    return *syncAddress;
}

eng::RoutineHandle ServerTimeService::StartSync(eng::Component& host) {
    const std::string& address = SyncAddress();
    if (!WebTransport::IsHttpsAddress(address)) {
        Debugger::LogError("ServerTimeService: refusing to poll " + Vorlix::SdkLogText::MaskUrl(address) + " (not an https address)");
        return {};
    }
    return host.StartRoutine(Poll(address));
}

eng::Routine ServerTimeService::Poll(std::string address) {
    // The client lives with the routine: the host going drops the request unanswered.
    eng::HttpClient client;
    while (true) {
        eng::HttpRequest req;
        req.url = address;
        req.timeoutSeconds = WebTransport::kTimeoutSeconds;
        req.headersOnly = true;
        WebTransport::Call call = WebTransport::Send(client, std::move(req));
        co_await eng::WaitFor(call);
        const eng::HttpResponse& r = call.Response();
        if (std::string error = WebTransport::FailureOf(r); !error.empty()) {
            Debugger::LogError("ServerTimeService: " + error);
        } else if (std::optional<std::string> date = r.headers.Find("DATE"); !date) {
            Debugger::Log("DATE is null");
            co_return;
        } else if (eng::CivilDate local = ParseHttpDate(*date); local == kMinDate) {
            // The minimum date is no time at all: the clock keeps what it had.
            Debugger::LogError("ServerTimeService: unreadable DATE \"" + date->substr(0, 64) + "\"");
        } else {
            Instance().serverClock.SetTime_Http(CommonUtils::DateTimeToUnix(local, 1));
        }
        co_await eng::WaitRealSeconds(1);
    }
}
