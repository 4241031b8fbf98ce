/*
 * Logs the five-value call and drops its arguments; subclasses take the purchase through the pure
 * virtual PayResult overload.
 */
#include "platform/PayResultListener.h"

#include "engine/log/Log.h"

namespace Vorlix {

void PayResultListener::OnPayResult(bool, const std::string&, const std::string&, const std::string&, const std::string&) {
    eng::Log::Info("Vorlix", "PayResultListener OnPayResult旧接口空实现");
}

}  // namespace Vorlix
