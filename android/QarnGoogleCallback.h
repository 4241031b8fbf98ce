#pragma once
// The receiver of the Java side's messages, on the scene object "(cadsdk_callback)": each
// message is read into its record and handed to the handler the channel registered.

#include "android/QarnResults.h"

#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {
class ComponentRegistry;
}

namespace Vorlix {

class QarnGoogleCallback : public eng::Component {
public:
    static constexpr const char* kObjectName = "(cadsdk_callback)";

    using LoginHandler = std::function<void(const std::optional<QarnLoginResult>&)>;
    using PayHandler = std::function<void(const std::optional<QarnPayResult>&)>;
    using AdHandler = std::function<void(const QarnAdResult&)>;
    using SnapshotHandler = std::function<void(const QarnSnapshotResult&)>;
    using TextHandler = std::function<void(const std::string&)>;
    using FlagHandler = std::function<void(bool)>;
    using PadHandler = std::function<void(const std::string& code, const std::string& data)>;

    void Initialize(LoginHandler loginResult, PayHandler payResult, AdHandler adResult, SnapshotHandler snapshotResult,
                    TextHandler remoteConfigResult, FlagHandler reqProductInfoResult, FlagHandler reqSubStateResult,
                    PadHandler reqAssetDeliveryResult, TextHandler onInoutResult);

    // The messages, by the names the Java side sends.
    void OnLoginSuc(const std::string& text);
    void OnPaySuc(const std::string& text);
    void OnAdResult(const std::string& text);
    void OnSnapshotResult(const std::string& text);
    void OnRemoteResult(const std::string& text);
    void OnSubResult(const std::string& text);
    void OnProductResult(const std::string& text);
    void OnPadResult(const std::string& text);
    void OnInOutResult(const std::string& text);

    // The window going to or from the background reaches the Java side, which answers with an
    // in/out notice.
    void OnApplicationPause(bool paused) override;

    static void Register(eng::ComponentRegistry& registry);

private:
    LoginHandler _loginResult;
    LoginHandler _loginGoogleResult;  // declared by the channel's design; nothing sets it
    PayHandler _payResult;
    AdHandler _adResult;
    SnapshotHandler _snapshotResult;
    TextHandler _remoteConfigResult;
    TextHandler _onInoutResult;
    FlagHandler _reqProductInfoResult;
    FlagHandler _reqSubStateResult;
    PadHandler _requestAssetDeliveryResult;
};

}  // namespace Vorlix
