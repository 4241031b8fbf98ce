/*
 * Declares the callback that hands a gift's outcome to its implementer.
 */
#pragma once

#include <string>

namespace Vorlix {

class IOnGiftResult {
public:
    virtual ~IOnGiftResult() = default;
    virtual void OnGiftResult(bool success, int count, const std::string& productName) = 0;
};

}  // namespace Vorlix
