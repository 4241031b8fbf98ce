/*
 * Create numbers a call and registers it if it has a callback; Invoke or KillSession later takes
 * it out of the shared map. Numbers start at 1, and items without a callback use one up too.
 */
#include "platform/SessionItem.h"

namespace Vorlix {

std::map<int64_t, std::shared_ptr<SessionItem>>& SessionItem::SessionsMap() {
    static std::map<int64_t, std::shared_ptr<SessionItem>> map;
    return map;
}

SessionItem::SessionItem(int64_t id, std::string method, Json data, Action1<const std::string&> cb)
    : SessionId(id), methodName(std::move(method)), sendData(std::move(data)), onExecute(std::move(cb)) {}

std::shared_ptr<SessionItem> SessionItem::Create(std::string method, Json sendData, Action1<const std::string&> cb) {
    bool hasCallback = static_cast<bool>(cb);
    std::shared_ptr<SessionItem> item(new SessionItem(++sessionId, std::move(method), std::move(sendData), std::move(cb)));
    if (hasCallback) SessionsMap()[item->SessionId] = item;
    return item;
}

void SessionItem::Dispose() {
    sendData = nullptr;
    onExecute = nullptr;
}

void SessionItem::Invoke(int64_t session, const std::string& json) {
    auto it = SessionsMap().find(session);
    if (it == SessionsMap().end()) return;
    std::shared_ptr<SessionItem> item = it->second;
    // The callback is moved out before Dispose clears it, and it runs last, when the number is
    // already unregistered. A second answer with this number, even from inside the callback, finds
    // nothing.
    Action1<const std::string&> cb = std::move(item->onExecute);
    item->Dispose();
    KillSession(session);
    if (cb) cb(json);
}

void SessionItem::KillSession(int64_t session) {
    auto it = SessionsMap().find(session);
    if (it == SessionsMap().end()) return;
    it->second->Dispose();
    SessionsMap().erase(it);
}

bool SessionItem::IsRegistered(int64_t session) { return SessionsMap().count(session) > 0; }

}  // namespace Vorlix
