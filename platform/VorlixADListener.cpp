/*
 * Hands out one handler per advert kind, each a function-local static built on the first call and
 * shared by later callers; the name passed in tells them apart.
 */
#include "platform/VorlixADListener.h"

#include "platform/ADResultHandler.h"

namespace Vorlix {

IADResultHandler& VorlixADListener::BannerHandler() {
    static ADResultHandler handler("BannerHandler");
    return handler;
}

IADResultHandler& VorlixADListener::VideoHandler() {
    static ADResultHandler handler("VideoHandler");
    return handler;
}

IADResultHandler& VorlixADListener::InterHandler() {
    static ADResultHandler handler("InterHandler");
    return handler;
}

IADResultHandler& VorlixADListener::BigNativeHandler() {
    static ADResultHandler handler("BigNativeHandler");
    return handler;
}

IADResultHandler& VorlixADListener::FloatIconHandler() {
    static ADResultHandler handler("FloatIconHandler");
    return handler;
}

IADResultHandlerInvoker* VorlixADListener::AsInvoker(IADResultHandler& handler) {
    // The pointer cast of dynamic_cast yields null instead of throwing when the handler lacks that
    // interface.
    return dynamic_cast<IADResultHandlerInvoker*>(&handler);
}

}  // namespace Vorlix
