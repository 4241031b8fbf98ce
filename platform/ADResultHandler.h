/*
 * Joins the two sides of an advert's results: game code subscribes with Add, and the advert side
 * reports through the Invoke calls, which all end in Raise.
 */
#pragma once
// One advert kind's result events, named for the log.

#include "platform/IADResultHandler.h"
#include "platform/IADResultHandlerInvoker.h"

#include <array>
#include <string>

namespace Vorlix {

class ADResultHandler : public IADResultHandler, public IADResultHandlerInvoker {
public:
    explicit ADResultHandler(std::string handlerName);

    Token Add(AdResultEvent event, Action handler) override;
    void Remove(AdResultEvent event, Token token) override;

    void InvokeOnShowSuccess() override { Raise(AdResultEvent::OnShowSuccess); }
    void InvokeOnShowFail() override { Raise(AdResultEvent::OnShowFail); }
    void InvokeOnAdClicked() override { Raise(AdResultEvent::OnAdClicked); }
    void InvokeOnAdClosed() override { Raise(AdResultEvent::OnAdClosed); }

    const std::string& HandlerName() const { return handlerName; }
    bool HasHandlers(AdResultEvent event) const { return events[size_t(event)].HasHandlers(); }

private:
    void Raise(AdResultEvent event);

    // Indexed by the AdResultEvent value without a bounds check, so a new event needs this size
    // and kEventNames to grow with it.
    std::array<SdkEvent<>, 4> events;
    std::string handlerName = "unknown";
};

}  // namespace Vorlix
