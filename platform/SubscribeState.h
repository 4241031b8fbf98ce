#pragma once
// One subscription's state as the channel reports it.

#include "platform/VoJsonCodec.h"

#include "engine/time/WallClock.h"

namespace Vorlix {

struct SubscribeState {
    NullableText productId;
    int64_t expireTime = 0;  // Unix milliseconds
    bool expireVaild = false;  // the subscription is valid

    // The expiry in the device's local time zone.
    eng::CivilDate GetExpireDateTime() const;

    static constexpr auto JsonFields() {
        using T = SubscribeState;
        return std::tuple{JsonField("productId", &T::productId), JsonField("expireTime", &T::expireTime),
                          JsonField("expireVaild", &T::expireVaild)};
    }
};

}  // namespace Vorlix
