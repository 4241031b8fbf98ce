#pragma once
// Holds one completion callback so that an answer reaches it at most once: whoever invokes with
// clear set first wins, later invokes find it empty.
//
//   auto once = std::make_shared<ActionHandler<std::string>>(complete);
//   channel.Request([once](const std::string& s) { once->Invoke(s, true); });

#include <functional>
#include <utility>

namespace Vorlix {

template <class... T>
class ActionHandler {
public:
    using Callback = std::function<void(T...)>;

    ActionHandler() = default;
    explicit ActionHandler(Callback complete) : Complete(std::move(complete)) {}

    void Clear() { Complete = nullptr; }
    bool HasComplete() const { return static_cast<bool>(Complete); }

    void Invoke(T... t, bool clear) {
        // Taken out first, so a callback that invokes again (or clears) sees the right state.
        Callback cb = clear ? std::exchange(Complete, nullptr) : Complete;
        if (cb) cb(std::forward<T>(t)...);
    }

    Callback Complete;
};

}  // namespace Vorlix
