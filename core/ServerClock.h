#pragma once
// The last time a web server reported, in unix seconds; the device clock stands in until then.

#include <cstdint>

class ServerClock {
public:
    // Time_Http when a server has answered, else the device's unix time.
    int64_t Time_Current() const;
    int64_t Time_Http() const { return timeHttp; }
    void SetTime_Http(int64_t unixSeconds) { timeHttp = unixSeconds; }

private:
    int64_t timeHttp = 0;
};
