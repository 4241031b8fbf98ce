#pragma once
// A purchase listener that takes the whole result, token included. The five-value form of the
// older interface only logs.

#include "platform/IOnPayResult.h"
#include "platform/PayResult.h"

namespace Vorlix {

class PayResultListener : public IOnPayResult {
public:
    void OnPayResult(bool success, const std::string& productId, const std::string& orderId, const std::string& failedCode,
                     const std::string& failedMsg) override;
    virtual void OnPayResult(const PayResult& payResult) = 0;
};

}  // namespace Vorlix
