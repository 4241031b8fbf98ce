#pragma once
// What the network error screen's retry button calls: the game manager's reconnect, which binds
// itself here (Bind, and Unbind before it goes away). Unbound, a retry is logged and does nothing.
// Main thread only; the slot owns nothing.

class INetworkRetry {
public:
    virtual ~INetworkRetry() = default;
    // Restarts the reconnect countdown and reports the failure.
    virtual void OnNetworkLost() = 0;

    static INetworkRetry* Get() { return bound; }
    static void Bind(INetworkRetry* impl) { bound = impl; }
    static void Unbind(INetworkRetry* impl) {
        if (bound == impl) bound = nullptr;
    }

private:
    static inline INetworkRetry* bound = nullptr;
};
