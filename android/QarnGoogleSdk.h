/*
 * Declares a channel in which asking and answering are split: a request that cannot be answered at
 * once leaves its callbacks in members, and a later handler call with the matching record finds
 * them there. The slots hold one callback per kind of request, not a list, so the kind is what
 * ties an answer to its caller. Flags and caches keep what must outlast a single call. Requests
 * and handlers therefore have to meet on the same object.
 */
#pragma once
// The Google Play channel: each operation it overrides becomes a named call on the app's activity
// or on the Java advert bridge; answers that Java cannot give at once come back as messages to
// the "(cadsdk_callback)" receiver, whose records reach the handlers below. Everything else keeps
// the defaults of BaseSdk.

#include "android/AndroidActivityBridge.h"
#include "android/PlayAssetDeliveryPaths.h"
#include "android/QarnAdBridge.h"
#include "android/QarnResults.h"
#include "platform/BaseSdk.h"
#include "platform/IADResultHandlerInvoker.h"

#include "engine/scene/Ref.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Vorlix {

// A forward declaration is enough here, because this header handles the type only through a Ref
// and a pointer; code that uses its members needs the full definition.
class QarnGoogleCallback;

// The unique_ptr members make objects of this class impossible to copy, so no two of them can own
// the same bridge or split the pending callbacks between them.
class QarnGoogleSdk : public BaseSdk {
public:
    static constexpr const char* kClassName = "Vorlix.QarnGoogleSdk";

    // --- life cycle and sign-in ---
    void OnCreate() override;
    using BaseSdk::OnCreate;
    void InitSdk(Action success, Action fail) override;
    void LoginGoogle(Action2<const std::string&, const std::string&> success, Action fail) override;
    void Login(Action success, Action fail) override;
    NullableText GetSDKUserID() override;
    NullableText GetSdkUID() override;
    NullableText GetSDKUserPicUrl() override;

    // --- adverts ---
    void ShowVideo(const std::string& sceneName, Action success, Action fail) override;
    bool HasVideo() override;
    bool HasInters() override;
    void ShowInters(const std::string& sceneName, Action onClose) override;
    // Takes onShow as well as onClose, where ShowInters takes onClose alone; the members below
    // have one slot for each of the two moments.
    void ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) override;
    void ShowBanner(BannerType bannerType) override;
    void HideBanner() override;
    bool HasBigNative() override;
    bool HasNative() override;
    void ShowBigNative(const std::string& scene) override;
    void HideBigNative() override;
    void HideNative() override;
    void ShowNativeAd(const std::string& scene) override;
    void ShowNativeAd(const std::string& scene, Action onClose) override;
    bool GetTemplateAdFlag() override;
    void ShowTemplateAd(const std::string& scene) override;
    void HideTemplateAd() override;
    bool GetPatchAdFlag() override;
    void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize, float widthNormalize,
                     float heightNormalize) override;
    void HidePatchAd() override;
    void ShowRewardInters(const std::string& sceneName, Action success, Action fail) override;
    bool HasRewardInters() override;

    // --- store, review and purchases ---
    void OpenReview() override;
    void OpenNativeReview() override;
    void OpenStore(const std::string& pkm) override;
    void Pay(int price, const std::string& productId, const std::string& productName, const std::string& productDesc) override;
    // The offer token is a plain string here, while PurchaseJson takes a nullable one, so the
    // shorter overload's purchase can be written with no token instead of an empty one.
    void Pay(int price, const std::string& productId, const std::string& productName, const std::string& productDesc,
             const std::string& offerToken) override;
    void RequestProductInfo(RequestProductInfoResult complete) override;
    // The answer comes in two steps: OnReqSubStateResult brings only a success flag, so the states
    // handed to the callback have to be obtained separately.
    void RequestSubscribeStates(RequestSubscribeStatesResult complete, bool reqNew) override;
    void SkipSubscribePage() override;

    // --- analytics and remote configuration ---
    void Track(const std::string& eventName, const KVItems& items, EventLevel level) override;
    void TrackUserProperty(const KVItems& items) override;
    void RequestRemoteConfig(StringAction callback) override;

    // --- device, privacy and settings ---
    NetworkType GetNetworkType() override;
    DeviceInfo GetDeviceInfo() override;
    void ShowPrivacy() override;
    bool IsEURegion() override;
    bool IsSupportPrivacyBtn() override;
    void OpenWifiSettings() override;
    void OpenPhoneSettings() override;
    void PhoneVibrate(const std::string& type) override;
    void SetInOutCallback(StringAction callback) override;

    // --- asset packs ---
    std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir) override;
    void RequestAssetDelivery(const std::string& packName, Action2<const std::string&, const std::string&> action) override;
    std::string GetAssetPath(const std::string& packName) override;
    void RemovePack(const std::string& packName) override;
    void CancelPack(const std::string& packName) override;

    // --- Google Play games ---
    void LoginGooglePlayGame(Action1<const LoginGooglePlayGameResult&> callback) override;
    void LoadSnapshot(Action1<const LoadSnapshotResult&> callback) override;
    void SaveSnapshot(const std::string& data, Action1<const SaveSnapshotResult&> callback) override;
    void SubmitScore(const std::string& leaderboardId, int64_t score) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    void LoadCurrentPlayerLeaderboardScore(const std::string& leaderboardId, LeaderboardTimeSpan span,
                                           LeaderboardCollection leaderboardCollection,
                                           Action1<const CurrentPlayerLeaderboardScoreLoadResult&> callback) override;
    void LoadTopScores(const std::string& leaderboardId, LeaderboardTimeSpan span, LeaderboardCollection leaderboardCollection,
                       int maxResults, bool forceReload, Action1<const TopScoresLoadResult&> callback) override;
    void ShowAchievements() override;
    void UnlockAchievement(const std::string& achievementId) override;
    void IncrementAchievement(const std::string& achievementId, int incrementValue) override;

    // --- push, cross promotion and updates ---
    bool IsRequirePushPermission() override;
    void OpenPush() override;
    std::string GetPushRewardMessage(const std::string& key) override;
    std::string GetCrossRewardMessage(const std::string& key) override;
    std::vector<CrossInfo> GetCrossList(const std::string& type, int count) override;
    void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) override;
    bool IsAvailableNewVersion() override;
    void StartUpdateNewVersion() override;

    // --- results from the receiver ---
    void OnLoginResult(const std::optional<QarnLoginResult>& result);
    void OnPayResult(const std::optional<QarnPayResult>& result);
    // One entry point for every kind of advert: adType and eventType together choose the case, for
    // example "inters" with "onAdClose" for an interstitial that was closed.
    void OnAdResult(const QarnAdResult& result);
    // Sign-in, snapshot and score answers share this record; its type text is what tells them
    // apart.
    void OnSnapshotResult(const QarnSnapshotResult& result);
    void OnRemoteConfigResult(const std::string& text);
    // Carries no products, only whether the request worked; the list itself is what FetchProducts
    // returns.
    void OnReqProductInfoResult(bool success);
    void OnReqSubStateResult(bool success);
    void OnFetchPadResult(const std::string& code, const std::string& data);
    void OnInOutResult(const std::string& text);

    // Pieces with their own rules, open to tests.
    static std::string PurchaseJson(int price, const std::string& productId, const std::string& productName,
                                    const std::string& productDesc, const NullableText& offerToken);
    // Static, so the text depends on the arguments and not on any sign-in or advert state of an
    // object.
    static std::string EventJson(const std::string& eventName, const KVItems& items, EventLevel level);
    static std::string PropertyJson(const KVItems& items);
    static NetworkType NetworkTypeOf(const std::string& word);
    static std::vector<CrossInfo> ParseCrossList(const std::string& text);

    static void Log(const std::string& text);

    // Being const, it cannot assign _callback, so asking for the receiver never installs one.
    QarnGoogleCallback* Callback() const;

private:
    // Returns a reference although activityBridge starts out empty, so the bridge must exist by
    // the time this returns.
    AndroidActivityBridge& Activity();
    QarnAdBridge& AdBridge();
    // Two results travel beside the vector: readable lets a caller tell an answer that could not
    // be read from a list with no products, and json is filled through a reference too.
    std::vector<ProductInfo> FetchProducts(bool& readable, std::string& json);

    // Members are destroyed in reverse order of declaration, so the advert bridge, declared
    // further down, goes before this one; keep that in mind when moving either.
    std::unique_ptr<AndroidActivityBridge> activityBridge;
    eng::Ref<QarnGoogleCallback> _callback;
    // QarnLoginResult has no field that says which sign-in was asked for, so the two sign-ins need
    // a flag and a callback pair each.
    bool _isCallGoogleLogin = false;
    Action2<const std::string&, const std::string&> _loginGoogleSuccess;
    Action _loginGoogleFail;
    bool _isCallLogin = false;
    Action _loginSuccess, _loginFail;
    // One callback with a bool stands where ShowVideo receives two Actions, success and fail.
    Action1<bool> _onVideoDelegate;
    Action1<bool> _onRewardIntersDelegate;
    std::unique_ptr<QarnAdBridge> _qarnAdBridge;
    StringAction _remoteConfigResult;
    RequestProductInfoResult _requestProductInfoResult;
    RequestSubscribeStatesResult _requestSubscribeStatesResult;
    // Raw pointers start as null and do not keep their targets alive, so test them before use;
    // each advert kind has its own.
    IADResultHandlerInvoker* _bannerInvoker = nullptr;
    IADResultHandlerInvoker* _intersInvoker = nullptr;
    IADResultHandlerInvoker* _videoInvoker = nullptr;
    IADResultHandlerInvoker* _bigNativeInvoker = nullptr;
    // "onAdReward" and "onAdClose" are separate events, so a reward reported by one has to be
    // remembered until the other is handled.
    bool _videoRewardFag = false;
    bool _intersRewardFag = false;
    // ShowInters has no onShow to put here, so an empty value is a normal state.
    Action _intersShowDelegate;
    NullableText _userId, _userPicUrl;
    // No value means nothing has been cached, while an empty vector is a cached list with no
    // products; testing only for emptiness would mix the two.
    std::optional<std::vector<ProductInfo>> _cacheProducts;
    std::optional<std::vector<SubscribeState>> _cacheSubscribeState;
    Action _intersCloseDelegate, _nativeCloseDelegate;
    Action2<const std::string&, const std::string&> _requestAssetDeliveryResult;
    // These five slots differ in result type, so a Play games answer has to be turned into the
    // right result before its callback can run.
    Action1<const LoginGooglePlayGameResult&> _loginGooglePlayGameCallback;
    Action1<const LoadSnapshotResult&> _loadSnapshotCallback;
    Action1<const SaveSnapshotResult&> _saveSnapshotCallback;
    Action1<const CurrentPlayerLeaderboardScoreLoadResult&> _currentPlayerLeaderboardScoreLoadCallback;
    Action1<const TopScoresLoadResult&> _topScoresLoadCallback;
    StringAction _inOutCallback;

    // A show waits for its "onAdShow"; a failure before it ends the show (see OnAdResult).
    bool _videoWaitingShow = false;
    // There is one failure event, "onAdFailed", and no separate one for loading and showing, so
    // the flag marks whether a show was pending. With one flag per kind, a failed video leaves a
    // waiting rewarded interstitial alone.
    bool _rewardIntersWaitingShow = false;
    bool _intersWaitingShow = false;
    // Successful purchases already relayed: (product, order, token).
    std::set<std::tuple<std::string, std::string, std::string>> _relayedPurchases;
    // Kept per object and not static, so a new instance starts from false again.
    bool _searchRootAdded = false;
};

}  // namespace Vorlix
