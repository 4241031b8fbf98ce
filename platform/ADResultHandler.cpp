/*
 * Stores handlers in one SdkEvent slot per AdResultEvent value; Raise logs the event first, so it
 * is noted even when nobody subscribed.
 */
#include "platform/ADResultHandler.h"

#include "platform/VorlixSdk.h"

namespace Vorlix {

namespace {
// Indexed by the event's number, so the order here must follow AdResultEvent.
constexpr const char* kEventNames[] = {" OnShowSuccess", " OnShowFail", " OnAdClicked", " OnAdClosed"};
}

ADResultHandler::ADResultHandler(std::string name) : handlerName(std::move(name)) {}

IADResultHandler::Token ADResultHandler::Add(AdResultEvent event, Action handler) { return events[size_t(event)].Add(std::move(handler)); }

void ADResultHandler::Remove(AdResultEvent event, Token token) { events[size_t(event)].Remove(token); }

void ADResultHandler::Raise(AdResultEvent event) {
    VorlixSdk::Log(handlerName + kEventNames[size_t(event)]);
    const SdkEvent<>& e = events[size_t(event)];
    if (e.HasHandlers()) e.Invoke();
}

}  // namespace Vorlix
