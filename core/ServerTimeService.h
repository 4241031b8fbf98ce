#pragma once
// Keeps ServerClock from the "DATE" header of a web server's answers, polled once a second on a
// host component. The polled address is the setting "address" of the asset "config/ServerTime".

#include "core/ServerClock.h"
#include "core/Singleton.h"

#include "engine/routine/Routine.h"
#include "engine/time/WallClock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Component;
}

class ServerTimeService : public Singleton<ServerTimeService> {
public:
    ServerClock serverClock;

    // What an unreadable date answers.
    static constexpr eng::CivilDate kMinDate{1, 1, 1, 0, 0, 0};
    static constexpr const char* kSettingsAddress = "config/ServerTime";
    static constexpr const char* kDefaultAddress = "https://www.google.com/";

    // Polls until the host goes, or until an answer comes without a "DATE" header. A refused
    // (non-https) address writes one line and polls nothing.
    eng::RoutineHandle StartSync(eng::Component& host);

    // The polled address: the setting, read once (a missing or bad setting logs one line and
    // keeps the default); SetSyncAddress replaces it.
    const std::string& SyncAddress();
    void SetSyncAddress(std::string address) { syncAddress = std::move(address); }

    // An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT", or with "+0..." numeric zone) read as the
    // local calendar (UTC plus the standard offset); other texts through the general forms
    // (asctime, "yyyy-MM-dd HH:mm:ss" as local, with an optional "Z" or numeric zone); kMinDate
    // when nothing reads.
    static eng::CivilDate ParseHttpDate(std::string_view text);
    // "yyyy/MM/dd HH:mm:ss" (split at blanks, "/" and ":") as local time to unix seconds; nullopt
    // (logged) unless it holds six integers forming a real date and time.
    static std::optional<int64_t> ParseDateParts(std::string_view text);

private:
    friend class Singleton<ServerTimeService>;
    ServerTimeService() = default;

    eng::Routine Poll(std::string address);

    std::optional<std::string> syncAddress;
};
