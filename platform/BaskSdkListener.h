#pragma once
// Relays purchase and gift results from a channel to the game's listeners.

#include "platform/IOnGiftResult.h"
#include "platform/IOnPayResult.h"

#include <memory>
#include <string>

namespace Vorlix {

class BaskSdkListener {
public:
    BaskSdkListener(std::unique_ptr<IOnPayResult> payResult, std::unique_ptr<IOnGiftResult> giftResult);

    // A PayResultListener gets the token inside a PayResult; a plain listener gets five values.
    void InvokeOnPayResult(bool success, const std::string& product, const std::string& order, const std::string& token,
                           const std::string& failedCode, const std::string& failedMsg);
    void InvokeOnGiftResult(bool success, int count, const std::string& productName);

    IOnPayResult* PayListener() const { return payResult.get(); }
    IOnGiftResult* GiftListener() const { return giftResult.get(); }

private:
    const std::unique_ptr<IOnPayResult> payResult;
    const std::unique_ptr<IOnGiftResult> giftResult;
};

}  // namespace Vorlix
