/*
 * Holds one purchase outcome and ties its JSON keys to the members; PayResultListener takes it
 * whole through its one-argument OnPayResult.
 */
#pragma once
// One purchase result with the store's purchase token.

#include "platform/VoJsonCodec.h"

namespace Vorlix {

struct PayResult {
    // False by default, so a result that nobody filled in reads as failed.
    bool success = false;
    std::string productId;
    std::string orderId;
    std::string token;
    std::string failedCode;
    std::string failedMsg;

    static constexpr auto JsonFields() {
        using T = PayResult;
        return std::tuple{JsonField("success", &T::success), JsonField("productId", &T::productId), JsonField("orderId", &T::orderId),
                          JsonField("token", &T::token), JsonField("failedCode", &T::failedCode), JsonField("failedMsg", &T::failedMsg)};
    }
};

}  // namespace Vorlix
