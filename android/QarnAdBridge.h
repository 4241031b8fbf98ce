#pragma once
// Calls on the Java advert bridge singleton. No Java failure escapes: it is written to the error
// log and the call answers the neutral result (false for a flag).

#include "engine/java/JavaClass.h"

#include <string>

namespace Vorlix {

class QarnAdBridge {
public:
    static constexpr const char* kClassName = "com.Cadrel.sdk.eng.helper.AdBridge";
    static constexpr const char* kSignature = "Lcom/Cadrel/sdk/eng/helper/AdBridge;";

    // Gets the singleton once; a failed construction is logged and leaves every call neutral.
    QarnAdBridge();
    bool IsBound() const { return !bridge.IsNull(); }

    template <class... A>
    void Call(const std::string& method, const A&... params) {
        if (!IsBound()) return;
        if (auto r = bridge.Call<void>(method, params...); !r) LogFailure(r.error);
    }
    template <class T, class... A>
    T CallReturn(const std::string& method, const A&... params) {
        if (!IsBound()) return T{};
        auto r = bridge.Call<T>(method, params...);
        if (!r) {
            LogFailure(r.error);
            return T{};
        }
        return r.value;
    }

private:
    static void LogFailure(const std::string& error);
    eng::JavaObject bridge;
};

}  // namespace Vorlix
