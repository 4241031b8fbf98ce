/*
 * Turns the Java side's text messages into typed records and passes them to the handlers of the
 * channel. Register ties the message names to the methods, and Initialize has to store the
 * handlers before messages arrive, because a message without a handler is dropped after its log
 * line. Sign-in, payment, advert, snapshot and pack messages are parsed first; the others carry
 * plain text or a true/false word. OnApplicationPause works in the other direction and tells Java
 * that the window changed state.
 */
#include "android/QarnGoogleCallback.h"

#include "android/QarnPayload.h"
#include "android/TokenMask.h"
#include "platform/VorlixSdk.h"

#include "engine/java/JavaClass.h"
#include "engine/java/JavaVm.h"
#include "engine/log/Log.h"
#include "engine/reflect/ComponentRegistry.h"

namespace Vorlix {

namespace {

constexpr const char* kTag = "QarnGoogleCallback";

// The line is only built while the platform debug log is on.
template <class F>
void Note(F&& text) {
    if (VorlixSdk::LOG_MODE) VorlixSdk::Log(text());
}

}  // namespace

// Replaces the whole set of handlers; an empty one is allowed, since each is tested before use.
// The product and subscription handlers have the same type, so swapping these two arguments would
// compile and send the answers to the wrong place.
void QarnGoogleCallback::Initialize(LoginHandler loginResult, PayHandler payResult, AdHandler adResult, SnapshotHandler snapshotResult,
                                    TextHandler remoteConfigResult, FlagHandler reqProductInfoResult, FlagHandler reqSubStateResult,
                                    PadHandler reqAssetDeliveryResult, TextHandler onInoutResult) {
    _loginResult = std::move(loginResult);
    _payResult = std::move(payResult);
    _adResult = std::move(adResult);
    _snapshotResult = std::move(snapshotResult);
    _remoteConfigResult = std::move(remoteConfigResult);
    _reqProductInfoResult = std::move(reqProductInfoResult);
    _reqSubStateResult = std::move(reqSubStateResult);
    _requestAssetDeliveryResult = std::move(reqAssetDeliveryResult);
    _onInoutResult = std::move(onInoutResult);
}

void QarnGoogleCallback::OnLoginSuc(const std::string& text) {
    Note([&] { return "OnLoginSuc " + MaskTokens(text); });
    // The handler runs in every case. Empty and unreadable text both leave the result unset, which
    // QarnGoogleSdk takes as a failed sign-in; returning early here would leave the game waiting.
    std::optional<QarnLoginResult> result;
    if (!text.empty()) {
        std::string error;
        if (auto p = QarnPayload::Read(text, error)) {
            result = QarnLoginResult{p->Text("userId"), p->Text("username"), p->Text("token"), p->Text("userpic")};
        } else {
            eng::Log::Error(kTag, "OnLoginSuc: {}", MaskTokens(error));
        }
    }
    if (_loginResult) _loginResult(result);
}

void QarnGoogleCallback::OnPaySuc(const std::string& text) {
    Note([&] { return "OnPaySuc " + MaskTokens(text); });
    std::string error;
    auto p = QarnPayload::Read(text, error);
    if (!p) {
        Note([&] { return "OnPaySuc  error :" + MaskTokens(error); });
        return;
    }
    // The token is masked in the log lines only; the handler gets it whole.
    QarnPayResult result{p->Flag("state"), p->Text("productId"), p->Text("cpOrderId"), p->Text("code"), p->Text("msg"), p->Text("token")};
    if (_payResult) _payResult(result);
}

void QarnGoogleCallback::OnAdResult(const std::string& text) {
    Note([&] { return "OnAdResult " + text; });
    std::string error;
    auto p = QarnPayload::Read(text, error);
    if (!p) {
        Note([&] { return "OnAdResult  error :" + error; });
        return;
    }
    if (_adResult) _adResult(QarnAdResult{p->Text("adType"), p->Text("eventType"), p->Text("adId")});
}

void QarnGoogleCallback::OnSnapshotResult(const std::string& text) {
    Note([&] { return "OnSnapshotResult " + text; });
    std::string error;
    auto p = QarnPayload::Read(text, error);
    if (!p) {
        // The error log gets this line whether or not the platform debug log is on, unlike the
        // note below it.
        eng::Log::Error(kTag, "OnSnapshotResult: {}", error);
        Note([&] { return fmt::format("OnSnapshotResult error: {}", error); });
        return;
    }
    if (_snapshotResult) _snapshotResult(QarnSnapshotResult{p->Text("type"), p->Text("code"), p->Text("data")});
}

void QarnGoogleCallback::OnRemoteResult(const std::string& text) {
    Note([&] { return "OnRemoteResult " + text; });
    // The text goes on unparsed, and an empty one is passed on too.
    if (_remoteConfigResult) _remoteConfigResult(text);
}

void QarnGoogleCallback::OnSubResult(const std::string& text) {
    Note([&] { return "OnSubResult json: " + text; });
    // Just the word "true" counts as success, in whatever letter case. "1" and an empty text both
    // mean false.
    if (_reqSubStateResult) _reqSubStateResult(Lower(text) == "true");
}

void QarnGoogleCallback::OnProductResult(const std::string& text) {
    Note([&] { return "OnProductResult json: " + text; });
    if (_reqProductInfoResult) _reqProductInfoResult(Lower(text) == "true");
}

void QarnGoogleCallback::OnPadResult(const std::string& text) {
    Note([&] { return "OnPadResult json: " + text; });
    std::string error;
    auto p = QarnPayload::Read(text, error);
    if (!p) {
        Note([&] { return "OnPadResult error: " + error; });
        return;
    }
    // A missing code or data becomes an empty text, so the handler does not have to deal with
    // null.
    if (_requestAssetDeliveryResult) _requestAssetDeliveryResult(p->Text("code").value_or(""), p->Text("data").value_or(""));
}

void QarnGoogleCallback::OnInOutResult(const std::string& text) {
    Note([&] { return "OnInOutResult ext: " + text; });
    if (!_onInoutResult) return;
    // The handler runs the game's own callback. A standard exception from it ends here as a debug
    // line and does not travel on into the message dispatch.
    try {
        _onInoutResult(text);
    } catch (const std::exception& e) {
        Note([&] { return std::string("OnInOutResult error: ") + e.what(); });
    }
}

void QarnGoogleCallback::OnApplicationPause(bool paused) {
    // Before the Java VM runs there is nobody to tell, so an early pause is not an error.
    if (!eng::JavaVm::IsStarted()) return;
    auto player = eng::JavaClass::Find(eng::JavaNames::kPlayerClass);
    // A missing player class is turned into the same kind of result as a failed call, so one error
    // line below covers both.
    auto sent = player ? player.value.CallStatic("onApplicationPause", paused) : eng::JavaResult<void>::Fail(player.error);
    if (!sent) eng::Log::Error(kTag, "in/out notice not passed on: {}", sent.error);
}

void QarnGoogleCallback::Register(eng::ComponentRegistry& registry) {
    using T = QarnGoogleCallback;
    // These texts are the names the Java side sends. They must stay as they are even if the C++
    // methods are renamed, or the messages would find no method.
    registry.Register<T>("QarnGoogleCallback")
        .Message("OnLoginSuc", &T::OnLoginSuc)
        .Message("OnPaySuc", &T::OnPaySuc)
        .Message("OnAdResult", &T::OnAdResult)
        .Message("OnSnapshotResult", &T::OnSnapshotResult)
        .Message("OnRemoteResult", &T::OnRemoteResult)
        .Message("OnSubResult", &T::OnSubResult)
        .Message("OnProductResult", &T::OnProductResult)
        .Message("OnPadResult", &T::OnPadResult)
        .Message("OnInOutResult", &T::OnInOutResult);
}

}  // namespace Vorlix
