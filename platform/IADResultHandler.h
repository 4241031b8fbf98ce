#pragma once
// The subscribe side of an advert's results.

#include "platform/SdkDelegates.h"
#include "platform/SdkEvent.h"

namespace Vorlix {

enum class AdResultEvent { OnShowSuccess = 0, OnShowFail = 1, OnAdClicked = 2, OnAdClosed = 3 };

class IADResultHandler {
public:
    using Token = SdkEvent<>::Token;
    virtual ~IADResultHandler() = default;
    virtual Token Add(AdResultEvent event, Action handler) = 0;
    virtual void Remove(AdResultEvent event, Token token) = 0;
};

}  // namespace Vorlix
