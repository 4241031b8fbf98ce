/*
 * Purchase and gift results are passed on at once, on the caller's own call, to the two listeners
 * this object owns. Without a listener, the result is dropped silently.
 */
#include "platform/BaskSdkListener.h"

#include "platform/PayResultListener.h"

namespace Vorlix {

BaskSdkListener::BaskSdkListener(std::unique_ptr<IOnPayResult> pay, std::unique_ptr<IOnGiftResult> gift)
    : payResult(std::move(pay)), giftResult(std::move(gift)) {}

void BaskSdkListener::InvokeOnPayResult(bool success, const std::string& product, const std::string& order, const std::string& token,
                                        const std::string& failedCode, const std::string& failedMsg) {
    if (!payResult) return;
    // The richer type is tested first because the plain interface has no parameter for the token,
    // which a plain listener therefore never receives.
    if (auto* full = dynamic_cast<PayResultListener*>(payResult.get())) {
        full->OnPayResult(PayResult{success, product, order, token, failedCode, failedMsg});
        return;
    }
    payResult->OnPayResult(success, product, order, failedCode, failedMsg);
}

void BaskSdkListener::InvokeOnGiftResult(bool success, int count, const std::string& productName) {
    if (giftResult) giftResult->OnGiftResult(success, count, productName);
}

}  // namespace Vorlix
