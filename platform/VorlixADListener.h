#pragma once
// The advert result handlers of the whole run, one per advert kind. The game subscribes through
// these; a channel raises them through AsInvoker.

#include "platform/IADResultHandler.h"
#include "platform/IADResultHandlerInvoker.h"

namespace Vorlix {

class VorlixADListener {
public:
    static IADResultHandler& BannerHandler();
    static IADResultHandler& VideoHandler();
    static IADResultHandler& InterHandler();
    static IADResultHandler& BigNativeHandler();
    static IADResultHandler& FloatIconHandler();

    // The raise side of a handler; null when it has none.
    static IADResultHandlerInvoker* AsInvoker(IADResultHandler& handler);

    VorlixADListener() = delete;
};

}  // namespace Vorlix
