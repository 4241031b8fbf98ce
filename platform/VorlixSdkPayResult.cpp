/*
 * Keeps one purchase handler for the whole program in a function-local static, so SetHandler needs
 * no listener object. A result goes straight to the handler when there is one; otherwise it waits
 * in a queue, which the next non-empty handler receives in order of arrival.
 */
#include "platform/VorlixSdkPayResult.h"

#include "engine/log/Log.h"

#include <utility>
#include <vector>

namespace Vorlix {

namespace {
struct HandlerState {
    VorlixSdkPayResult::Handler handler;
    // Results that came before the handler was set; a paid purchase must not be dropped.
    std::vector<std::pair<bool, std::string>> pending;
};
HandlerState& State() {
    static HandlerState state;
    return state;
}
}  // namespace

void VorlixSdkPayResult::SetHandler(Handler handler) {
    HandlerState& s = State();
    s.handler = std::move(handler);
    if (!s.handler) return;
    // The queue is emptied before the replay, so a result reported from inside the handler cannot
    // disturb the vector being looped over.
    auto pending = std::exchange(s.pending, {});
    for (auto& [success, productId] : pending) s.handler(success, productId);
}

void VorlixSdkPayResult::OnPayResult(bool success, const std::string& productId, const std::string&, const std::string&,
                                     const std::string&) {
    HandlerState& s = State();
    if (s.handler) {
        s.handler(success, productId);
    } else {
        eng::Log::Warning("Vorlix", "purchase result for {} kept until the game's purchase handler is set", productId);
        s.pending.emplace_back(success, productId);
    }
    if (success) eng::Log::Info("Vorlix", "支付成功：{}", productId);
}

}  // namespace Vorlix
