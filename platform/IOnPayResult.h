/*
 * Declares the callback that hands a payment's outcome, with its product, order and failure texts,
 * to its implementer.
 */
#pragma once

#include <string>

namespace Vorlix {

class IOnPayResult {
public:
    virtual ~IOnPayResult() = default;
    virtual void OnPayResult(bool success, const std::string& productId, const std::string& orderId,
                             const std::string& failedCode, const std::string& failedMsg) = 0;
};

}  // namespace Vorlix
