#pragma once
// A numbered pending call: the number travels with a request, and the answer that carries it back
// finds the callback. Only items with a callback are registered.

#include "platform/SdkDelegates.h"
#include "platform/VoJsonCodec.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Vorlix {

class SessionItem {
public:
    static std::shared_ptr<SessionItem> Create(std::string method, Json sendData, Action1<const std::string&> cb);

    int64_t GetSession() const { return SessionId; }
    const std::string& MethodName() const { return methodName; }
    const Json& SendData() const { return sendData; }
    const Action1<const std::string&>& OnExecute() const { return onExecute; }
    void Dispose();

    // Calls the item's callback with json once and forgets the item; unknown numbers do nothing.
    static void Invoke(int64_t session, const std::string& json);
    static void KillSession(int64_t session);
    static bool IsRegistered(int64_t session);

    const int64_t SessionId;

private:
    SessionItem(int64_t id, std::string method, Json data, Action1<const std::string&> cb);

    std::string methodName;
    Json sendData;
    Action1<const std::string&> onExecute;

    static std::map<int64_t, std::shared_ptr<SessionItem>>& SessionsMap();
    static inline int64_t sessionId = 0;
};

}  // namespace Vorlix
