/*
 * Implements the game's platform channel on two Java objects, the app's activity and the advert
 * bridge. A request typically stores the game's callback in a member and calls a Java method; the
 * answer arrives later through QarnGoogleCallback in the matching result method, which runs the
 * stored callback. There is one member per kind of request, so a second request replaces the
 * callback of the first. OnCreate has to run before answers can arrive, because it creates the
 * receiver. An activity request that cannot be sent answers its callback on the spot.
 */
#include "android/QarnGoogleSdk.h"

#include "android/DesktopJavaHost.h"
#include "android/PatchAdLayout.h"
#include "android/QarnGoogleCallback.h"
#include "android/QarnPayload.h"
#include "android/TokenMask.h"
#include "platform/ADResultHandler.h"
#include "platform/BaskSdkListener.h"
#include "platform/VoJson.h"
#include "platform/VorlixADListener.h"
#include "platform/VorlixSdk.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/asset/AssetStore.h"
#include "engine/core/Engine.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace Vorlix {

namespace {

using OrderedJson = nlohmann::ordered_json;

const char* Bool(bool v) { return v ? "True" : "False"; }

// Callers may pass no callback at all. Invoking an empty std::function throws, so the stored
// callbacks are run through this test.
template <class F, class... A>
void Call(const F& callback, A&&... a) {
    if (callback) callback(std::forward<A>(a)...);
}

const char* SpanName(LeaderboardTimeSpan span) {
    switch (span) {
        case LeaderboardTimeSpan::Daily: return "Daily";
        case LeaderboardTimeSpan::Weekly: return "Weekly";
        case LeaderboardTimeSpan::AllTime: return "AllTime";
    }
    return "Unknown";
}

std::string CollectionName(LeaderboardCollection c) {
    if (c == LeaderboardCollection::Public) return "Public";
    if (c == LeaderboardCollection::Friends) return "Friends";
    return std::to_string(static_cast<int32_t>(c));
}

// Builds the JSON object in the order of the items. An item without a value becomes 1, flags and
// texts go through KVValueText, and other types are stored as they are: "a" without a value and
// "n" with 3 give {"a":1,"n":3}. A repeated key keeps its first place and takes the last value.
OrderedJson ItemsObject(const KVItems& items) {
    OrderedJson data = OrderedJson::object();
    for (const auto& item : items) {
        // Named copies: lambdas cannot capture structured bindings on every compiler we build with.
        const auto& key = item.first;
        const auto& value = item.second;
        std::visit([&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) data[key] = 1;
            else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) data[key] = KVValueText(value);
            else data[key] = v;
        }, value);
    }
    return data;
}

// Writes compact JSON on one line. The replace handler puts a substitute character where a text is
// not valid UTF-8; the default handler would throw instead.
std::string Dump(const OrderedJson& j) { return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

// The whole text has to be a number that fits 32 bits: "12" passes, while "12a", " 12", "+12" and
// an empty text do not. After a false result the output must not be used, since "12a" still leaves
// 12 in it.
bool ParseInt(const std::string& text, int32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Gives null for a handler that is not an ADResultHandler. OnAdResult tests for that and then
// skips the shared notification.
IADResultHandlerInvoker* InvokerOf(IADResultHandler& handler) {
    return dynamic_cast<ADResultHandler*>(&handler) ? VorlixADListener::AsInvoker(handler) : nullptr;
}

}  // namespace

void QarnGoogleSdk::Log(const std::string& text) { VorlixSdk::Log("[QarnGoogleSdk] " + text); }

QarnGoogleCallback* QarnGoogleSdk::Callback() const { return _callback.Get(); }

// --- life cycle and sign-in ---------------------------------------------------------------------

void QarnGoogleSdk::OnCreate() {
    eng::Log::Info("Vorlix", "[QarnGoogleSdk] OnCreate");
    activityBridge = std::make_unique<AndroidActivityBridge>();
    Log("create (cadsdk_callback)");
    // The Java side addresses its messages to an object of this name, so the name is part of the
    // contract with it.
    eng::GameObject* object = eng::GameObject::Create(QarnGoogleCallback::kObjectName);
    auto* callback = object->AddComponent<QarnGoogleCallback>();
    // Answers can come long after the request, so the receiver has to survive a change of scene.
    eng::Engine::Current().Scenes().DontDestroyOnLoad(object);
    _callback = callback;
    // The lambdas hold a plain pointer to this object, so it must live as long as messages can
    // arrive. Their order has to match Initialize, where the product flag comes before the
    // subscription flag.
    callback->Initialize([this](const auto& r) { OnLoginResult(r); }, [this](const auto& r) { OnPayResult(r); },
                         [this](const auto& r) { OnAdResult(r); }, [this](const auto& r) { OnSnapshotResult(r); },
                         [this](const std::string& t) { OnRemoteConfigResult(t); }, [this](bool ok) { OnReqProductInfoResult(ok); },
                         [this](bool ok) { OnReqSubStateResult(ok); },
                         [this](const std::string& c, const std::string& d) { OnFetchPadResult(c, d); },
                         [this](const std::string& t) { OnInOutResult(t); });
    // The four invokers are looked up once and kept as plain pointers, so the handlers behind them
    // have to stay alive while advert events arrive.
    _bannerInvoker = InvokerOf(VorlixADListener::BannerHandler());
    _intersInvoker = InvokerOf(VorlixADListener::InterHandler());
    _videoInvoker = InvokerOf(VorlixADListener::VideoHandler());
    _bigNativeInvoker = InvokerOf(VorlixADListener::BigNativeHandler());
    // On desktop the Java side is the simulated host; it takes its scripts from the settings asset.
    DesktopJavaHost::ConfigureFromSettings();
    eng::Log::Info("Vorlix", "[QarnGoogleSdk] OnCreate Done!");
}

// This channel has nothing to wait for: success runs before the method returns, and the failure
// callback is not used.
void QarnGoogleSdk::InitSdk(Action success, Action) {
    Log("InitSdk");
    Call(success);
}

void QarnGoogleSdk::LoginGoogle(Action2<const std::string&, const std::string&> success, Action fail) {
    Log("LoginGoogle...");
    // The flag tells OnLoginResult who is waiting. It is set with the callbacks before the Java
    // call, so that an answer arriving during the call already finds them.
    _isCallGoogleLogin = true;
    _loginGoogleSuccess = std::move(success);
    _loginGoogleFail = std::move(fail);
    if (!Activity().Call("login")) {
        // A call that was not sent must not stay marked as waiting, or a later answer meant for
        // Login would run these callbacks as well.
        _isCallGoogleLogin = false;
        Call(_loginGoogleFail);
    }
}

// Sends the same Java "login" as LoginGoogle. Both can be waiting at once, and a single answer
// then settles both.
void QarnGoogleSdk::Login(Action success, Action fail) {
    Log("Login...");
    _isCallLogin = true;
    _loginSuccess = std::move(success);
    _loginFail = std::move(fail);
    if (!Activity().Call("login")) {
        _isCallLogin = false;
        Call(_loginFail);
    }
}

// Stays null until a LoginGoogle succeeds; a plain Login does not store an id, even when it
// passes.
NullableText QarnGoogleSdk::GetSDKUserID() {
    Log("GetSDKUserID=" + _userId.value_or(""));
    return _userId;
}

NullableText QarnGoogleSdk::GetSdkUID() {
    Log("GetSdkUID=" + _userId.value_or(""));
    return _userId;
}

NullableText QarnGoogleSdk::GetSDKUserPicUrl() {
    Log("GetSDKUserPicUrl=" + _userPicUrl.value_or(""));
    return _userPicUrl;
}

// Settles whichever sign-ins are waiting. The Google part goes first, so the user id is already
// stored when a plain Login's callback runs. With both waiting and uid "test", LoginGoogle fails
// while Login still succeeds.
void QarnGoogleSdk::OnLoginResult(const std::optional<QarnLoginResult>& result) {
    Log(fmt::format("OnLoginResult...{}", result ? "QarnLoginResult uid=" + result->uid.value_or("") : std::string("null")));
    if (result) {
        if (_isCallGoogleLogin) {
            // Cleared before the callback runs, so a callback that starts another LoginGoogle does
            // not have its new flag wiped afterwards.
            _isCallGoogleLogin = false;
            const std::string uid = result->uid.value_or("");
            // An empty uid and the words "test" and "null" do not count as a user, although the
            // Java side did send a result.
            if (!uid.empty() && uid != "test" && uid != "null") {
                _userId = result->uid;
                _userPicUrl = result->userPic;
                // The uid stands in for a missing name only; a name that is present but empty is
                // passed on empty.
                const std::string name = result->name.value_or(uid);
                Log("google login success uid=" + uid + ", name=" + name);
                Call(_loginGoogleSuccess, uid, name);
            } else {
                Log("google login fail1");
                Call(_loginGoogleFail);
            }
        }
        if (_isCallLogin) {
            // The sign-in itself is the Java side's: a plain Login passes on any answer.
            _isCallLogin = false;
            Log("login success");
            Call(_loginSuccess);
        }
        return;
    }
    if (_isCallGoogleLogin) {
        _isCallGoogleLogin = false;
        Log("google login fail");
        Call(_loginGoogleFail);
    }
    if (_isCallLogin) {
        _isCallLogin = false;
        Log("login fail");
        Call(_loginFail);
    }
}

// --- adverts ------------------------------------------------------------------------------------

AndroidActivityBridge& QarnGoogleSdk::Activity() {
    // Lets activity calls work before OnCreate. A bridge that failed to bind is kept as well, so
    // its calls go on answering errors without another attempt.
    if (!activityBridge) activityBridge = std::make_unique<AndroidActivityBridge>();
    return *activityBridge;
}

QarnAdBridge& QarnGoogleSdk::AdBridge() {
    // The advert singleton is fetched on the first advert call and not in OnCreate. The object is
    // kept even when the binding failed.
    if (!_qarnAdBridge) _qarnAdBridge = std::make_unique<QarnAdBridge>();
    return *_qarnAdBridge;
}

void QarnGoogleSdk::ShowVideo(const std::string& sceneName, Action success, Action fail) {
    Log("ShowVideo sceneName：" + sceneName);
    // Folds the two callbacks into one that takes the outcome, so that OnAdResult has a single
    // completion to take out and run.
    _onVideoDelegate = [success = std::move(success), fail = std::move(fail)](bool ok) { ok ? Call(success) : Call(fail); };
    // Set before the Java call. While it is true, a failure event ends this show with a failed
    // answer; the showed event clears it.
    _videoWaitingShow = true;
    AdBridge().Call("showRewardAd", sceneName);
}

bool QarnGoogleSdk::HasVideo() {
    // An unbound bridge or a failing Java call also gives false, so the game sees it as no advert
    // being ready. The other advert flag methods work the same way.
    const bool flag = AdBridge().CallReturn<bool>("isRewardFlag");
    Log(fmt::format("HasVideo flag:{}", Bool(flag)));
    return flag;
}

bool QarnGoogleSdk::HasInters() {
    const bool flag = AdBridge().CallReturn<bool>("isIntersFlag");
    Log(fmt::format("HasInters flag:{}", Bool(flag)));
    return flag;
}

void QarnGoogleSdk::ShowInters(const std::string& sceneName, Action onClose) {
    Log("ShowInters：" + sceneName);
    // Drops a show callback left from an earlier ShowInterstitial that never appeared; otherwise
    // it would run for this advert.
    _intersShowDelegate = nullptr;
    _intersCloseDelegate = std::move(onClose);
    _intersWaitingShow = true;
    AdBridge().Call("showInterstitialAd", sceneName);
}

void QarnGoogleSdk::ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) {
    Log("ShowInterstitial");
    // Unlike ShowInters, this also reports the moment the advert appears. The Java call and the
    // waiting flag are the same for both.
    _intersShowDelegate = std::move(onShow);
    _intersCloseDelegate = std::move(onClose);
    _intersWaitingShow = true;
    AdBridge().Call("showInterstitialAd", sceneName);
}

void QarnGoogleSdk::ShowBanner(BannerType bannerType) {
    Log(fmt::format("ShowBanner...{}", bannerType == BannerType::Top ? "Top" : "Bottom"));
    AdBridge().Call("showBannerAd");
}

void QarnGoogleSdk::HideBanner() {
    Log("HideBanner");
    AdBridge().Call("hideBannerAd");
}

bool QarnGoogleSdk::HasBigNative() {
    const bool flag = AdBridge().CallReturn<bool>("isNativeFlag");
    Log(fmt::format("HasBigNative flag:{}", Bool(flag)));
    return flag;
}

// Native and big native adverts use the same Java methods here, so one flag answers for both.
bool QarnGoogleSdk::HasNative() { return HasBigNative(); }

void QarnGoogleSdk::ShowBigNative(const std::string& scene) {
    Log("ShowBigNative scene:" + scene);
    AdBridge().Call("showNativeAd", scene);
}

void QarnGoogleSdk::HideBigNative() {
    Log("HideBigNative");
    AdBridge().Call("hideNativeAd");
}

void QarnGoogleSdk::HideNative() {
    Log("HideNative");
    AdBridge().Call("hideNativeAd");
}

void QarnGoogleSdk::ShowNativeAd(const std::string& scene) {
    Log("ShowNative scene:" + scene);
    AdBridge().Call("showNativeAd", scene);
}

void QarnGoogleSdk::ShowNativeAd(const std::string& scene, Action onClose) {
    Log(fmt::format("ShowNative scene:{}, onClose={}", scene, onClose ? "Action" : "null"));
    _nativeCloseDelegate = std::move(onClose);
    AdBridge().Call("showNativeAd", scene);
}

bool QarnGoogleSdk::GetTemplateAdFlag() {
    Log("GetTemplateAdFlag...");
    const bool flag = AdBridge().CallReturn<bool>("isTemplateFlag");
    Log(fmt::format("GetTemplateAdFlag：{}", Bool(flag)));
    return flag;
}

void QarnGoogleSdk::ShowTemplateAd(const std::string& scene) {
    Log("ShowTemplateAd：" + scene);
    AdBridge().Call("showTemplateAd", scene);
}

void QarnGoogleSdk::HideTemplateAd() {
    Log("HideTemplateAd");
    AdBridge().Call("hideTemplateAd");
}

bool QarnGoogleSdk::GetPatchAdFlag() {
    Log("GetPatchAdFlag...");
    const bool flag = AdBridge().CallReturn<bool>("getPatchFlag");
    Log(fmt::format("GetPatchAdFlag flag:{}", Bool(flag)));
    return flag;
}

void QarnGoogleSdk::ShowPatchAd(const std::string& scene, PatchAdType type, float x, float y, float width, float height) {
    // The origin moves from the top left to the bottom left, and fractions become percentages. A
    // box at x 0.1, y 0.2 with width 0.3 and height 0.4 gives posx 10 and posy 40, since 1 - (0.2
    // + 0.4) is 0.4.
    const PatchAdLayout layout = PatchAdLayout::FromScreenBox(scene, type, x, y, width, height);
    Log(fmt::format("ShowPatchAd 游戏端左上角位置：({},{}) --> SDK端左下角位置({}%,{}%)", x, y, layout.posx, layout.posy));
    const std::string json = VoJson::ToJson(layout);
    Log("ShowPatchAd " + json + " ");
    AdBridge().Call("showPatchAd", json);
}

void QarnGoogleSdk::HidePatchAd() {
    Log("HidePatchAd");
    AdBridge().Call("hidePatchAd");
}

void QarnGoogleSdk::ShowRewardInters(const std::string& sceneName, Action success, Action fail) {
    Log("ShowRewardInters sceneName：" + sceneName);
    // Kept apart from the video completion, although OnAdResult settles both from events of the
    // video type.
    _onRewardIntersDelegate = [success = std::move(success), fail = std::move(fail)](bool ok) { ok ? Call(success) : Call(fail); };
    // A new show starts unrewarded, so a later close without reward reports a failure.
    _intersRewardFag = false;
    _rewardIntersWaitingShow = true;
    AdBridge().Call("showRewardInterstitialAd", sceneName);
}

bool QarnGoogleSdk::HasRewardInters() {
    const bool flag = AdBridge().CallReturn<bool>("isRewardIntersFlag");
    Log(fmt::format("HasRewardInters flag:{}", Bool(flag)));
    return flag;
}

// Sends an advert event two ways: to the callbacks stored by the show methods, and to the shared
// handler for the advert type. Events of the video type serve both ShowVideo and ShowRewardInters;
// the completion with no show waiting is empty, and running it does nothing. The reward flags
// carry the outcome from the rewarded event to the closing one.
void QarnGoogleSdk::OnAdResult(const QarnAdResult& result) {
    const std::string adType = result.adType.value_or(""), eventType = result.eventType.value_or("");
    if (VorlixSdk::LOG_MODE) Log("OnAdResult：adtype:" + adType + ",eventType:" + eventType + ",scene:" + result.adId.value_or(""));
    const bool reward = adType == QarnAdResult::AD_TYPE_VIDEO;
    // Each completion is taken out before it is called: at most one answer per show.
    auto finishVideo = [this](bool ok) {
        // A moved-from std::function is in an unspecified state, hence the explicit null after it.
        // Clearing everything before the call lets the callback start another video without losing
        // the new completion or its waiting flag.
        Action1<bool> done = std::move(_onVideoDelegate);
        _onVideoDelegate = nullptr;
        _videoWaitingShow = false;
        Call(done, ok);
    };
    auto finishRewardInters = [this](bool ok) {
        Action1<bool> done = std::move(_onRewardIntersDelegate);
        _onRewardIntersDelegate = nullptr;
        _rewardIntersWaitingShow = false;
        Call(done, ok);
    };
    if (reward && eventType == QarnAdResult::AD_EVENT_REWARDED) {
        // Remembered for the close that follows. Showed, rewarded, closed answers true once and
        // the close adds nothing; showed, closed without a reward answers false at the close.
        _videoRewardFag = true;
        finishVideo(true);
        _intersRewardFag = true;
        finishRewardInters(true);
    }
    // Stays null for a type without a shared handler, and also when InvokerOf found none, so it is
    // tested before use.
    IADResultHandlerInvoker* invoker = nullptr;
    if (adType == QarnAdResult::AD_TYPE_BANNER) invoker = _bannerInvoker;
    else if (adType == QarnAdResult::AD_TYPE_INTERS) invoker = _intersInvoker;
    else if (reward) invoker = _videoInvoker;
    else if (adType == QarnAdResult::AD_TYPE_NATIVE) invoker = _bigNativeInvoker;

    if (eventType == QarnAdResult::AD_EVENT_SHOWED) {
        if (reward) {
            // Each video that appears starts unrewarded. The matching flag for rewarded
            // interstitials is reset in ShowRewardInters instead.
            _videoRewardFag = false;
            // Once the advert is on screen, its outcome comes from the reward or the close, and a
            // failure event after this point no longer answers the caller.
            _videoWaitingShow = false;
            _rewardIntersWaitingShow = false;
        }
        if (adType == QarnAdResult::AD_TYPE_INTERS) {
            _intersWaitingShow = false;
            // Taken out before it runs, so one ShowInterstitial reports its appearance at most
            // once.
            Action shown = std::move(_intersShowDelegate);
            _intersShowDelegate = nullptr;
            Call(shown);
        }
        if (invoker) invoker->InvokeOnShowSuccess();
    } else if (eventType == QarnAdResult::AD_EVENT_CLOSED) {
        if (reward) {
            // After a reward the caller already has its answer, so only an unrewarded close
            // reports a failure.
            if (!_videoRewardFag) finishVideo(false);
            if (!_intersRewardFag) finishRewardInters(false);
        }
        if (adType == QarnAdResult::AD_TYPE_INTERS) {
            _intersWaitingShow = false;
            // Noted before the call because the callback may store a new delegate. The log line
            // therefore says True when no callback was set for this close.
            const bool absent = !_intersCloseDelegate;
            Call(_intersCloseDelegate);
            Log(fmt::format("插页关闭回调{}", Bool(absent)));
        }
        if (adType == QarnAdResult::AD_TYPE_NATIVE) {
            const bool absent = !_nativeCloseDelegate;
            Call(_nativeCloseDelegate);
            Log(fmt::format("原生关闭回调{}", Bool(absent)));
        }
        if (invoker) invoker->InvokeOnAdClosed();
    } else if (eventType == QarnAdResult::AD_EVENT_CLICK) {
        // Clicks are passed on for interstitial and video adverts; those on banners and native
        // adverts end here.
        if (adType == QarnAdResult::AD_TYPE_INTERS || reward) {
            if (invoker) invoker->InvokeOnAdClicked();
        }
    } else if (eventType == QarnAdResult::AD_EVENT_FAILED) {
        // A show that fails before it appears would otherwise leave its caller waiting.
        if (reward || adType == QarnAdResult::AD_TYPE_REWARD_INTERS) {
            // The waiting flags separate a show that failed from a failure event that comes while
            // no show is pending, which must not answer anyone.
            if (_videoWaitingShow) finishVideo(false);
            if (_rewardIntersWaitingShow) finishRewardInters(false);
        }
        if (adType == QarnAdResult::AD_TYPE_INTERS && _intersWaitingShow) {
            _intersWaitingShow = false;
            // The advert never appeared, so the show callback is dropped without running. The
            // close callback still runs, because the game continues from there.
            _intersShowDelegate = nullptr;
            Call(_intersCloseDelegate);
        }
    }
}

// --- store, review and purchases -------------------------------------------------------------------

void QarnGoogleSdk::OpenReview() {
    Log("OpenReview");
    OpenStore("");
}

void QarnGoogleSdk::OpenNativeReview() {
    Log("OpenNativeReview");
    Activity().Call("showReviewAlert");
}

void QarnGoogleSdk::OpenStore(const std::string& pkm) {
    Log("OpenStore,pkm:" + pkm);
    Activity().Call("startAppStore", pkm);
}

void QarnGoogleSdk::Pay(int price, const std::string& productId, const std::string& productName, const std::string& productDesc) {
    Pay(price, productId, productName, productDesc, std::string());
}

std::string QarnGoogleSdk::PurchaseJson(int price, const std::string& productId, const std::string& productName,
                                        const std::string& productDesc, const NullableText& offerToken) {
    OrderedJson j = OrderedJson::object();
    j["productId"] = productId;
    j["productName"] = productName;
    j["productDesc"] = productDesc;
    j["price"] = price;
    // The key is left out altogether when there is no token, so a purchase without an offer
    // carries just the four keys above.
    if (offerToken && !offerToken->empty()) j["offerToken"] = *offerToken;
    return Dump(j);
}

void QarnGoogleSdk::Pay(int price, const std::string& productId, const std::string& productName, const std::string& productDesc,
                        const std::string& offerToken) {
    Log(fmt::format("Pay price:{}, productId:{}, productName:{}, productDesc:{}, offerToken:{}", price, productId, productName,
                    productDesc, MaskToken(offerToken)));
    // The full token goes into the JSON, while the log line above has it masked. If the call
    // cannot be sent, the listener gets a failed payment for this product at once; otherwise the
    // result comes through OnPayResult.
    if (auto sent = Activity().Call("pay", PurchaseJson(price, productId, productName, productDesc, offerToken)); !sent) {
        if (SdkListener()) SdkListener()->InvokeOnPayResult(false, productId, "", "", "", "pay call failed");
    }
}

void QarnGoogleSdk::RequestProductInfo(RequestProductInfoResult complete) {
    Log("RequestProduct");
    _requestProductInfoResult = std::move(complete);
    // Once a readable list has arrived, later requests are answered from it within this call and
    // Java is not asked again.
    if (_cacheProducts) {
        Log(fmt::format("RequestProduct use cache:{}", VoJson::ToJson(*_cacheProducts)));
        Call(_requestProductInfoResult, true, *_cacheProducts);
        return;
    }
    // The callback gets a failure with an empty list when the request cannot be sent, so the
    // caller is not left waiting.
    if (!Activity().Call("reqProductInfo")) Call(_requestProductInfoResult, false, std::vector<ProductInfo>{});
}

// Reads the list that Java holds after a successful product request. The readable flag separates a
// valid list with no products from a text that could not be parsed, which both come back as an
// empty list; the raw text is handed out for the caller's log line.
std::vector<ProductInfo> QarnGoogleSdk::FetchProducts(bool& readable, std::string& json) {
    Log("GetProductInfoArray");
    auto text = Activity().CallReturn<eng::JavaText>("getProductInfo");
    json = text ? text.value.value_or("") : std::string();
    Log("GetProductInfoArray:" + json);
    auto products = text ? VoJson::FromJson<std::vector<ProductInfo>>(json) : std::nullopt;
    readable = products.has_value();
    return products.value_or(std::vector<ProductInfo>{});
}

void QarnGoogleSdk::OnReqProductInfoResult(bool success) {
    if (success) {
        // Java's message only says that the list is ready; the list itself takes this second call.
        // A text that cannot be read turns the success into a failure.
        bool readable = false;
        std::string json;
        std::vector<ProductInfo> products = FetchProducts(readable, json);
        if (readable) {
            _cacheProducts = std::move(products);
        } else {
            // Not cached: the next request asks the store again instead of answering nothing forever.
            Log("解析商品信息失败:" + json + ",返回空清单");
            success = false;
        }
    }
    // A failure comes with an empty list even when an earlier list is still cached.
    Call(_requestProductInfoResult, success, success && _cacheProducts ? *_cacheProducts : std::vector<ProductInfo>{});
}

void QarnGoogleSdk::RequestSubscribeStates(RequestSubscribeStatesResult complete, bool reqNew) {
    Log("RequestSubscribeStates");
    _requestSubscribeStatesResult = std::move(complete);
    // With reqNew the cache is passed over but not cleared, so the old states stay until a new
    // answer replaces them.
    if (!_cacheSubscribeState || reqNew) {
        if (!Activity().Call("reqSubStatus")) Call(_requestSubscribeStatesResult, false, std::vector<SubscribeState>{});
        return;
    }
    Call(_requestSubscribeStatesResult, true, *_cacheSubscribeState);
}

void QarnGoogleSdk::OnReqSubStateResult(bool success) {
    Log(fmt::format("OnReqSubStateResult {}", Bool(success)));
    if (success) {
        Log("GetSubscribeStates");
        auto text = Activity().CallReturn<eng::JavaText>("getAllSubInfo");
        const std::string json = text ? text.value.value_or("") : std::string();
        auto states = VoJson::FromJson<nlohmann::ordered_map<std::string, SubscribeState>>(json);
        std::vector<SubscribeState> list;
        if (states) {
            // The ids serve only as keys of the map; the list takes the states in the order of the
            // text. An expireTime of 1700000000 becomes 1700000000000, which is in milliseconds.
            for (auto& [id, state] : *states) {
                state.expireTime *= 1000;  // the store reports seconds
                list.push_back(state);
            }
        } else {
            Log("解析订阅信息失败: " + json);
        }
        _cacheSubscribeState = std::move(list);
    }
    // A failed answer still carries the last cached states, if there are any, so the callback has
    // to look at the success flag first.
    Call(_requestSubscribeStatesResult, success, _cacheSubscribeState.value_or(std::vector<SubscribeState>{}));
}

void QarnGoogleSdk::SkipSubscribePage() {
    Log("SkipSubscribePage");
    Activity().Call("skipSub");
}

void QarnGoogleSdk::OnPayResult(const std::optional<QarnPayResult>& result) {
    Log(fmt::format("OnPayResult {}", result ? "QarnPayResult state=" + std::string(Bool(result->state)) : std::string("null")));
    if (!result) {
        Log("OnPayResult fail");
        return;
    }
    const std::string productId = result->productId.value_or(""), order = result->cpOrderId.value_or("");
    const std::string token = result->token.value_or("");
    Log(fmt::format("支付结果={}，商品ID={}，订单ID={}，token={}，失败码={}，失败信息={}", Bool(result->state), productId, order,
                    MaskToken(token), result->code.value_or(""), result->msg.value_or("")));
    // Product, order and token together identify a purchase. The first success with a given triple
    // is recorded and passed on, and the same triple again is dropped; a new order of the same
    // product passes. Failures are not recorded, so a failure followed by a success for one order
    // reaches the game both times. The record lives in memory, as long as this object does.
    if (result->state && !_relayedPurchases.insert({productId, order, token}).second) {
        // A repeated success would reward the same purchase twice.
        Log("重复的支付结果，已忽略 productId=" + productId + ", orderId=" + order);
        return;
    }
    if (SdkListener()) SdkListener()->InvokeOnPayResult(result->state, productId, order, token, result->code.value_or(""), result->msg.value_or(""));
    Log("发货完成。。");
}

// --- analytics and remote configuration ---------------------------------------------------------------

std::string QarnGoogleSdk::EventJson(const std::string& eventName, const KVItems& items, EventLevel level) {
    // A level_up event with the item lv = 3 gives
    // {"eventName":"level_up","data":{"lv":3},"level":...}, with the level as the enum's number.
    // The items are built exactly as for a user property.
    OrderedJson j = OrderedJson::object();
    j["eventName"] = eventName;
    j["data"] = ItemsObject(items);
    j["level"] = static_cast<int32_t>(level);
    return Dump(j);
}

std::string QarnGoogleSdk::PropertyJson(const KVItems& items) { return Dump(ItemsObject(items)); }

void QarnGoogleSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
    Log(fmt::format("Track，eventName:{},items:{},level:Level_{}", eventName, PropertyJson(items), static_cast<int32_t>(level)));
    Activity().Call("track", EventJson(eventName, items, level));
}

void QarnGoogleSdk::TrackUserProperty(const KVItems& items) {
    const std::string json = PropertyJson(items);
    Log("TrackUserProperty，items:" + json);
    Activity().Call("trackUserSet", json);
}

void QarnGoogleSdk::RequestRemoteConfig(StringAction callback) {
    Log("RequestRemoteConfig");
    _remoteConfigResult = std::move(callback);
    // An unsent request is answered with an empty text. The callback stays stored after an answer,
    // so it also gets remote configuration messages that come later.
    if (!Activity().Call("reqRemoteConfig")) Call(_remoteConfigResult, std::string());
}

void QarnGoogleSdk::OnRemoteConfigResult(const std::string& text) {
    Log("OnRemoteConfigResult:" + text);
    Call(_remoteConfigResult, text);
}

// --- device, privacy and settings ------------------------------------------------------------------------

NetworkType QarnGoogleSdk::NetworkTypeOf(const std::string& word) {
    static const std::pair<const char*, NetworkType> table[] = {{"WIFI", NetworkType::WIFI}, {"5G", NetworkType::_5G},
                                                                {"4G", NetworkType::_4G},     {"3G", NetworkType::_3G},
                                                                {"2G", NetworkType::_2G},     {"NO", NetworkType::NO}};
    std::string upper = word;
    // The word is matched without regard to letter case: "wifi" finds WIFI. The cast is needed
    // because toupper is undefined for negative char values.
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& [name, type] : table)
        if (upper == name) return type;
    // Also the answer when the Java call failed, since GetNetworkType then passes an empty word.
    return NetworkType::UnKnown;
}

NetworkType QarnGoogleSdk::GetNetworkType() {
    Log("GetNetworkType");
    auto word = Activity().CallReturn<eng::JavaText>("getNetworkType");
    return NetworkTypeOf(word ? word.value.value_or("") : std::string());
}

DeviceInfo QarnGoogleSdk::GetDeviceInfo() {
    Log("GetDeviceInfo...");
    auto text = Activity().CallReturn<eng::JavaText>("getDeviceInfo");
    // A failed call and an unreadable text both give a default DeviceInfo, so callers have to
    // expect empty fields.
    if (!text) return {};
    const std::string json = text.value.value_or("");
    Log(json);
    std::string error;
    auto info = VoJson::FromJson<DeviceInfo>(json, &error);
    if (!info) {
        eng::Log::Error("QarnGoogleSdk", "GetDeviceInfo: {}", error);
        return {};
    }
    // Both members end up with the same value, whichever of the two a reader uses.
    info->GAID = info->gaid;
    return *info;
}

void QarnGoogleSdk::ShowPrivacy() {
    Log("ShowPrivacy");
    Activity().Call("showPrivacyOptions");
}

bool QarnGoogleSdk::IsEURegion() {
    Log("GetEURegionFlag...");
    auto flag = Activity().CallReturn<bool>("isEURegion");
    // A failed call counts as outside the region, and IsSupportPrivacyBtn follows this answer.
    const bool value = flag && flag.value;
    Log(fmt::format("GetEURegionFlag flag:{}", Bool(value)));
    return value;
}

bool QarnGoogleSdk::IsSupportPrivacyBtn() { return IsEURegion(); }

void QarnGoogleSdk::OpenWifiSettings() {
    VorlixSdk::Log("openWifiSettings is true");
    Activity().Call("openWifiSettings");
}

void QarnGoogleSdk::OpenPhoneSettings() {
    VorlixSdk::Log("openPhoneSettings is true");
    Activity().Call("openPhoneSettings");
}

void QarnGoogleSdk::PhoneVibrate(const std::string& type) {
    Log("PhoneVibrate is type:" + type);
    Activity().Call("phoneVibrate", type);
}

void QarnGoogleSdk::SetInOutCallback(StringAction callback) {
    Log("SetInOutCallback...");
    // Nothing is sent to Java here. The notices arrive through OnInOutResult, and until a callback
    // is set they are dropped.
    _inOutCallback = std::move(callback);
}

void QarnGoogleSdk::OnInOutResult(const std::string& text) { Call(_inOutCallback, text); }

// --- asset packs -----------------------------------------------------------------------------------------

std::vector<std::string> QarnGoogleSdk::GetAndroidAssetsFiles(const std::string& dir) {
    Log("GetAndroidAssetsFiles dir：" + dir);
    auto text = Activity().CallReturn<eng::JavaText>("listAssets", dir);
    // A failed call and a null answer both mean an empty listing. A text that is there but cannot
    // be parsed gives an empty listing too, with an error line.
    if (!text || !text.value) return {};
    auto names = VoJson::FromJson<std::vector<std::string>>(*text.value);
    if (!names) eng::Log::Error("QarnGoogleSdk", "asset listing of {} unreadable: {}", dir, *text.value);
    return names.value_or(std::vector<std::string>{});
}

void QarnGoogleSdk::RequestAssetDelivery(const std::string& packName, Action2<const std::string&, const std::string&> action) {
    Log("RequestAssetDelivery packName=" + packName);
    _requestAssetDeliveryResult = std::move(action);
    // The four calls that take a pack name bring it into the same form first, so "Level1" and
    // "pad_level1" mean the same pack.
    if (auto sent = Activity().Call("requestAssetDelivery", PlayAssetDeliveryPaths::NormalizePackName(packName)); !sent) {
        // The request is no longer pending once it has failed, so the callback is taken out before
        // it runs. That way it can ask for a pack again, and a stray later message does not reach
        // it.
        auto pending = std::move(_requestAssetDeliveryResult);
        _requestAssetDeliveryResult = nullptr;
        Call(pending, std::string("-100"), sent.error);
    }
}

std::string QarnGoogleSdk::GetAssetPath(const std::string& packName) {
    Log("GetAssetPath packName=" + packName);
    auto path = Activity().CallReturn<eng::JavaText>("getAssetPath", PlayAssetDeliveryPaths::NormalizePackName(packName));
    return path ? path.value.value_or("") : std::string();
}

void QarnGoogleSdk::RemovePack(const std::string& packName) {
    Log("RemovePack packName=" + packName);
    Activity().Call("removePack", PlayAssetDeliveryPaths::NormalizePackName(packName));
}

void QarnGoogleSdk::CancelPack(const std::string& packName) {
    Log("CancelPack packName=" + packName);
    Activity().Call("cancelPack", PlayAssetDeliveryPaths::NormalizePackName(packName));
}

void QarnGoogleSdk::OnFetchPadResult(const std::string& code, const std::string& data) {
    Log("OnFetchPadResult code=" + code + ", data=" + data);
    std::string reported = code;
    // This code is the completion. The pack's files are put in place before the game hears of it,
    // so its callback can load them; if that goes wrong, the game gets "5" in place of "4".
    if (code == "4") {
        Log("[PAD][data]" + data);
        std::optional<std::string> packName = PlayAssetDeliveryPaths::PackNameOf(data);
        if (!packName) {
            eng::Log::Error("PAD", "completion without packName=: {}", data);
            reported = "5";
        } else {
            Log("[PAD][packName]" + *packName);
            const std::string from = GetAssetPath(*packName);
            // A file assets/aa/x of the pack lands in pad_assets/aa/x, inside the folder the asset
            // store searches. A missing source folder is not a failure here, so the completion is
            // still reported as "4".
            const auto copied = PlayAssetDeliveryPaths::CopyFolderIfNoExistsOrMD5NoMatch(from, PlayAssetDeliveryPaths::RuntimePathRoot());
            if (copied == PlayAssetDeliveryPaths::CopyOutcome::Failed) {
                reported = "5";
            } else if (!_searchRootAdded && eng::Engine::Exists()) {
                // Delivered content is found after the shipped assets from now on.
                PlayAssetDeliveryPaths::AddSearchRoot(eng::Engine::Current().Assets());
                // Later packs land below the same root, which must not be added a second time.
                _searchRootAdded = true;
            }
        }
    }
    // Codes outside this set leave the callback in place for further messages. The test uses the
    // reported code, so a completion that became "5" also ends the request.
    static const std::set<std::string> finalCodes = {"4", "-100", "0", "-200", "5", "8", "6"};
    // Copied before the member is cleared, and called last, so the callback can start a new
    // delivery whose own callback then stays stored.
    auto action = _requestAssetDeliveryResult;
    // After a final code nothing is pending, so a late repeat reaches no one.
    if (finalCodes.count(reported)) _requestAssetDeliveryResult = nullptr;
    Call(action, reported, data);
}

// --- Google Play games --------------------------------------------------------------------------------------

void QarnGoogleSdk::LoginGooglePlayGame(Action1<const LoginGooglePlayGameResult&> callback) {
    Log("LoginGooglePlayGame");
    _loginGooglePlayGameCallback = std::move(callback);
    if (auto sent = Activity().Call("loginGooglePlayGame"); !sent) {
        // An unsent request answers through the same callback as a real result, with the Java
        // error as its message. The snapshot and leaderboard loads below do the same, each with
        // its own failure code.
        Call(_loginGooglePlayGameCallback, LoginGooglePlayGameResult{GooglePlayGameCode::LoginNot, "", "", "", sent.error});
    }
}

void QarnGoogleSdk::LoadSnapshot(Action1<const LoadSnapshotResult&> callback) {
    Log("LoadSnapshot");
    _loadSnapshotCallback = std::move(callback);
    if (auto sent = Activity().Call("loadSnapshot"); !sent) {
        Call(_loadSnapshotCallback, LoadSnapshotResult{GooglePlayGameCode::LoginNot, sent.error, ""});
    }
}

void QarnGoogleSdk::SaveSnapshot(const std::string& data, Action1<const SaveSnapshotResult&> callback) {
    Log("SaveSnapshot");
    _saveSnapshotCallback = std::move(callback);
    if (auto sent = Activity().Call("saveSnapshot", data); !sent) {
        Call(_saveSnapshotCallback, SaveSnapshotResult{GooglePlayGameCode::LoginNot, sent.error});
    }
}

void QarnGoogleSdk::SubmitScore(const std::string& leaderboardId, int64_t score) {
    Log(fmt::format("SubmitScore leaderboardId={} ,score={}", leaderboardId, score));
    // The score travels as decimal text: the activity bridge can write int32_t arguments to its
    // log line but has no such overload for int64_t.
    Activity().Call("submitScore", leaderboardId, std::to_string(score));
}

void QarnGoogleSdk::ShowLeaderboard(const std::string& leaderboardId) {
    Log("ShowLeaderboard leaderboardId=" + leaderboardId);
    Activity().Call("showLeaderboard", leaderboardId);
}

void QarnGoogleSdk::LoadCurrentPlayerLeaderboardScore(const std::string& leaderboardId, LeaderboardTimeSpan span,
                                                      LeaderboardCollection collection,
                                                      Action1<const CurrentPlayerLeaderboardScoreLoadResult&> callback) {
    Log(fmt::format("loadCurrentPlayerLeaderboardScore leaderboardId={} span={} leaderboardCollection={}", leaderboardId,
                    SpanName(span), CollectionName(collection)));
    _currentPlayerLeaderboardScoreLoadCallback = std::move(callback);
    // The enums go to Java as plain numbers, so their numeric values are part of the contract with
    // it.
    if (auto sent = Activity().Call("loadCurrentPlayerLeaderboardScore", leaderboardId, static_cast<int32_t>(span),
                                         static_cast<int32_t>(collection));
        !sent) {
        CurrentPlayerLeaderboardScoreLoadResult failed;
        failed.code = GooglePlayGameCode::CurrentPlayerLeaderboardScoreLoadFailed;
        failed.failMsg = sent.error;
        Call(_currentPlayerLeaderboardScoreLoadCallback, failed);
    }
}

void QarnGoogleSdk::LoadTopScores(const std::string& leaderboardId, LeaderboardTimeSpan span, LeaderboardCollection collection,
                                  int maxResults, bool forceReload, Action1<const TopScoresLoadResult&> callback) {
    Log(fmt::format("LoadTopScores leaderboardId={} span={} leaderboardCollection={} maxResults={} forceReload={}", leaderboardId,
                    SpanName(span), CollectionName(collection), maxResults, Bool(forceReload)));
    _topScoresLoadCallback = std::move(callback);
    if (auto sent = Activity().Call("loadTopScores", leaderboardId, static_cast<int32_t>(span), static_cast<int32_t>(collection),
                                         static_cast<int32_t>(maxResults), forceReload);
        !sent) {
        TopScoresLoadResult failed;
        failed.code = GooglePlayGameCode::TopScoresLoadFailed;
        failed.failMsg = sent.error;
        Call(_topScoresLoadCallback, failed);
    }
}

void QarnGoogleSdk::ShowAchievements() {
    Log("ShowAchievements");
    Activity().Call("showAchievements");
}

void QarnGoogleSdk::UnlockAchievement(const std::string& achievementId) {
    Log("UnlockAchievement achievementId=" + achievementId);
    Activity().Call("unlockAchievement", achievementId);
}

void QarnGoogleSdk::IncrementAchievement(const std::string& achievementId, int incrementValue) {
    Log(fmt::format("IncrementAchievement achievementId={} incrementValue={}", achievementId, incrementValue));
    Activity().Call("incrementAchievement", achievementId, static_cast<int32_t>(incrementValue));
}

// One message carries the answers to five kinds of request, told apart by its type. The code has
// to be a number, and what the data means depends on the type and the code. Whatever goes wrong
// while reading becomes a failure result, so a known type reaches its callback in every case; an
// unknown type is only logged.
void QarnGoogleSdk::OnSnapshotResult(const QarnSnapshotResult& result) {
    const std::string type = result.type.value_or(""), codeText = result.code.value_or(""), data = result.data.value_or("");
    Log("OnSnapshotResult type:" + type + " ,code:" + codeText + " ,data:" + data);
    int32_t number = 0;
    const bool numeric = ParseInt(codeText, number);
    const std::string badCode = "code is not a number: " + codeText;
    // For a code that is not a number this value means nothing, so the branches below test numeric
    // and replace the result.
    const auto code = static_cast<GooglePlayGameCode>(number);
    if (type == QarnSnapshotResult::TYPE_LOGIN) {
        LoginGooglePlayGameResult r{GooglePlayGameCode::LoginNot, "", "", "", ""};
        std::string error = numeric ? std::string() : badCode;
        // Data is a player record when the login passed. For another numeric code it is the
        // failure text and goes into the result unparsed.
        if (numeric && code == GooglePlayGameCode::LoginPass) {
            auto player = QarnPayload::Read(data, error);
            if (player) r = {code, player->Text("player_id").value_or(""), player->Text("player_name").value_or(""),
                             player->Text("player_icon").value_or(""), ""};
        } else if (numeric) {
            r = {code, "", "", "", data};
        }
        // Reached with a text for a code that is not a number or a player record that could not be
        // read. Either one turns the answer into LoginNot, even if the code said that the login
        // passed.
        if (!error.empty()) {
            Log("OnSnapshotResult login Exception: " + error);
            r = {GooglePlayGameCode::LoginNot, "", "", "", error};
        }
        Call(_loginGooglePlayGameCallback, r);
    } else if (type == QarnSnapshotResult::TYPE_LOAD) {
        // Data holds the saved content when the load completed and the failure text otherwise.
        // "abc" therefore becomes the content with an empty message in the first case, and the
        // message with empty content in the second.
        LoadSnapshotResult r{code, code == GooglePlayGameCode::LoadCompleted ? "" : data, code == GooglePlayGameCode::LoadCompleted ? data : ""};
        if (!numeric) {
            Log("OnSnapshotResult load Exception: " + badCode);
            r = {GooglePlayGameCode::LoginNot, badCode, ""};
        }
        Call(_loadSnapshotCallback, r);
    } else if (type == QarnSnapshotResult::TYPE_SAVE) {
        // A completed save has no content to hand back, so its data is dropped; otherwise data is
        // the failure text.
        SaveSnapshotResult r{code, code == GooglePlayGameCode::SaveCompleted ? "" : data};
        if (!numeric) {
            Log("OnSnapshotResult save Exception: " + badCode);
            r = {GooglePlayGameCode::LoginNot, badCode};
        }
        Call(_saveSnapshotCallback, r);
    } else if (type == QarnSnapshotResult::TYPE_SCORE) {
        std::string error = numeric ? std::string() : badCode;
        // Parsing is skipped when the code is not a number, so the error keeps naming the code as
        // the cause.
        auto read = numeric ? VoJson::FromJson<CurrentPlayerLeaderboardScoreLoadResult>(data, &error) : std::nullopt;
        CurrentPlayerLeaderboardScoreLoadResult r;
        if (read) {
            r = *read;
            // The message's own code wins over whatever the JSON may have set in the record.
            r.code = code;
        } else {
            Log("OnSnapshotResult score Exception: " + error);
            r.code = GooglePlayGameCode::CurrentPlayerLeaderboardScoreLoadFailed;
            r.failMsg = error;
        }
        Call(_currentPlayerLeaderboardScoreLoadCallback, r);
    } else if (type == QarnSnapshotResult::TYPE_TOP_SCORES) {
        std::string error = numeric ? std::string() : badCode;
        // Read in the same way as the single score, but with its own failure code and callback.
        auto read = numeric ? VoJson::FromJson<TopScoresLoadResult>(data, &error) : std::nullopt;
        TopScoresLoadResult r;
        if (read) {
            r = *read;
            r.code = code;
        } else {
            Log("OnSnapshotResult topScores Exception: " + error);
            r.code = GooglePlayGameCode::TopScoresLoadFailed;
            r.failMsg = error;
        }
        Call(_topScoresLoadCallback, r);
    } else {
        Log("OnSnapshotResult 未知type");
    }
}

// --- push, cross promotion and updates (each guarded, answering its fallback) ---------------------------------

bool QarnGoogleSdk::IsRequirePushPermission() {
    auto flag = Activity().CallReturn<bool>("isPushPermission");
    // A failed call gives false, the same as a Java answer of false.
    const bool value = flag && flag.value;
    Log(fmt::format("IsRequirePushPermission {}", Bool(value)));
    return value;
}

void QarnGoogleSdk::OpenPush() {
    Log("OpenPush");
    Activity().Call("openPush");
}

std::string QarnGoogleSdk::GetPushRewardMessage(const std::string& key) {
    Log("GetPushRewardMessage " + key);
    auto text = Activity().CallReturn<eng::JavaText>("getRewardMessage", key);
    return text ? text.value.value_or("") : std::string();
}

std::string QarnGoogleSdk::GetCrossRewardMessage(const std::string& key) {
    Log("GetCrossRewardMessage " + key);
    // The same Java call as in GetPushRewardMessage, so the answer depends on the key and not on
    // which of the two methods is used.
    auto text = Activity().CallReturn<eng::JavaText>("getRewardMessage", key);
    return text ? text.value.value_or("") : std::string();
}

// Reads the list as a whole or not at all: one entry that is not an object or lacks a key gives an
// empty list, even if entries before it were fine. A value of the wrong type is milder and falls
// back to an empty text, false or 0.
std::vector<CrossInfo> QarnGoogleSdk::ParseCrossList(const std::string& text) {
    if (text.empty()) return {};
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_array()) return {};
    static const char* keys[] = {"game_type", "game_name", "game_package", "game_pic", "game_text", "game_install", "game_weight"};
    // Asking a JSON value for a string it does not hold would throw, so the type is tested first.
    auto textOf = [](const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : std::string(); };
    std::vector<CrossInfo> infos;
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) return {};
        // Needed before the reads below: indexing a const JSON object with a missing key is
        // undefined behaviour.
        for (const char* key : keys)
            if (!entry.contains(key)) return {};
        CrossInfo info;
        info.type = textOf(entry["game_type"]);
        info.name = textOf(entry["game_name"]);
        info.package = textOf(entry["game_package"]);
        info.pic = textOf(entry["game_pic"]);
        info.desc = textOf(entry["game_text"]);
        const nlohmann::json& install = entry["game_install"];
        // Only the integer 1 means installed; true, "1" and 2 all give false.
        info.isInstall = install.is_number_integer() && install.get<int64_t>() == 1;
        const nlohmann::json& weight = entry["game_weight"];
        // Unsigned values are compared as unsigned, because one above the int64_t range can turn
        // negative when converted: 18446744073709551615 would become -1 and pass as a weight. Here
        // it gives 0, as does 3000000000, while -5 is kept.
        const bool inRange = weight.is_number_integer() && weight.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                             (weight.is_number_unsigned() ? weight.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                                                          : weight.get<int64_t>() <= std::numeric_limits<int32_t>::max());
        info.weight = inRange ? static_cast<int32_t>(weight.get<int64_t>()) : 0;
        infos.push_back(std::move(info));
    }
    return infos;
}

std::vector<CrossInfo> QarnGoogleSdk::GetCrossList(const std::string& type, int count) {
    auto text = Activity().CallReturn<eng::JavaText>("getCrossList", type, static_cast<int32_t>(count));
    const std::string answer = text ? text.value.value_or("") : std::string();
    Log(fmt::format("GetCrossList type={}, count={}, list={}", type, count, answer));
    std::vector<CrossInfo> list = ParseCrossList(answer);
    Log("返回的crossList为 " + VoJson::ToJson(list));
    return list;
}

void QarnGoogleSdk::CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) {
    Log("CrossAction action=" + std::string(action == CrossActionType::Click ? "Click" : action == CrossActionType::Show ? "Show" : "Unknown") +
        ", crossInfo=" + VoJson::ToJson(crossInfo) + ", sceneId=" + sceneId);
    // This test and the next one also guarantee that package and type hold a value, which the
    // dereferences in the call below rely on.
    if (crossInfo.package.value_or("").empty()) {
        Log("crossInfo.package is empty");
        return;
    }
    if (crossInfo.type.value_or("").empty()) {
        Log("crossInfo.type is empty");
        return;
    }
    // An action other than click or show has no word, and nothing is sent for it.
    const char* word = action == CrossActionType::Click ? "click" : action == CrossActionType::Show ? "show" : nullptr;
    if (word) Activity().Call("crossAction", std::string(word), *crossInfo.package, *crossInfo.type, sceneId);
}

bool QarnGoogleSdk::IsAvailableNewVersion() {
    auto text = Activity().CallReturn<eng::JavaText>("getUpdateInfo");
    const std::string info = text ? text.value.value_or("") : std::string();
    Log("IsAvailableNewVersion " + info);
    // Any text counts as a new version and its content is not looked at. A failed call or a null
    // answer means there is none.
    return !info.empty();
}

void QarnGoogleSdk::StartUpdateNewVersion() {
    Log("StartUpdateNewVersion..");
    Activity().Call("startUpdate");
}

}  // namespace Vorlix
