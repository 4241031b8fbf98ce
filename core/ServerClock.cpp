#include "core/ServerClock.h"

#include "core/CommonUtils.h"
#include "core/Debugger.h"

int64_t ServerClock::Time_Current() const {
    if (timeHttp != 0) return timeHttp;
    int64_t now = CommonUtils::UnixNow();
    if (now <= 0) {
        Debugger::LogError("当前时间  未  初始化");
        now = CommonUtils::UnixNow();
    }
    return now;
}
