#include "platform/SubscribeState.h"

namespace Vorlix {

eng::CivilDate SubscribeState::GetExpireDateTime() const {
    // Whole seconds, rounded down also before 1970.
    int64_t seconds = expireTime / 1000;
    if (expireTime % 1000 < 0) --seconds;
    return eng::WallClock::CivilFromUnix(seconds + eng::WallClock::LocalOffsetSeconds(seconds));
}

}  // namespace Vorlix
