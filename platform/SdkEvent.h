#pragma once
// A multicast callback with add and remove. Handlers added or removed while it is being raised
// take effect from the next raise. Everything runs on the main thread, so no locking.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Vorlix {

template <class... A>
class SdkEvent {
public:
    using Handler = std::function<void(A...)>;
    using Token = uint64_t;

    Token Add(Handler handler) {
        if (!handler) return 0;
        Token token = nextToken++;
        handlers.push_back({token, std::move(handler)});
        return token;
    }
    void Remove(Token token) {
        std::erase_if(handlers, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { handlers.clear(); }
    bool HasHandlers() const { return !handlers.empty(); }
    size_t Count() const { return handlers.size(); }

    void Invoke(A... args) const {
        std::vector<Entry> snapshot = handlers;
        for (const Entry& e : snapshot) e.handler(args...);
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> handlers;
    Token nextToken = 1;
};

}  // namespace Vorlix
