/*
 * Gives game code one object through which it reaches the platform, so that callers never need to
 * know which channel is running. Control enters through the non-virtual OnCreate, which stores the
 * listener and hands over to the channel's own setup, and from then on through virtual calls that
 * land either in the channel's override or in the default here. Answers come back by three routes:
 * a return value, the callbacks passed with the call, or the shared listener for purchases. The
 * listener and the lazily made HTTP client are the state held per object, while the quit handler
 * is shared by the whole program.
 */
#pragma once
// The channel interface: the store, advert, sign-in, cloud-save, analytics and device services of
// one app edition. A channel overrides what its platform offers; every other operation answers at
// once with a neutral result, after a "[BaseSdk] " line in the platform debug log. Only OnCreate
// and InitSdk have no default: every channel supplies them.
//
// Callbacks are called synchronously, before the operation returns, in the order the arguments
// list them; an empty callback is simply not called.

#include "platform/ChannelEnums.h"
#include "platform/CloudArchiveRecords.h"
#include "platform/DeviceRecords.h"
#include "platform/GooglePlayGameRecords.h"
#include "platform/HttpResults.h"
#include "platform/IWXGameClubBtn.h"
#include "platform/KVItems.h"
#include "platform/ProductRecords.h"
#include "platform/RankRecords.h"
#include "platform/SdkDelegates.h"
#include "platform/SdkDevice.h"
#include "platform/SubscribeState.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorlix {

// Forward declarations are enough here, because the header only names these two types in pointers,
// references and smart pointers. A source file that calls into the listener or the client has to
// include the full definition itself.
class BaskSdkListener;
// The reference returned by GetVoHttpClient and the Ref member below both work from this
// declaration, so a change inside the client does not force a rebuild of everything that includes
// this header.
class VoHttpClient;

using RequestProductInfoResult = std::function<void(bool success, const std::vector<ProductInfo>& infos)>;
using RequestSubscribeStatesResult = std::function<void(bool success, const std::vector<SubscribeState>& states)>;

// An override must match the signature here exactly, including const and reference marks; mark it
// override, or a small mismatch becomes a separate function and callers keep getting the default.
// Overriding one overload also hides the others of that name in the channel class: a channel that
// defines OnCreate() no longer shows OnCreate(listener) through its own type. Call through a
// BaseSdk reference or pointer, or add a using declaration. The same holds for Pay, DotEvent,
// DoEventMultiple, SetUserProperty and ShowNativeAd.
class BaseSdk : public eng::Creatable {
public:
    // The override mark compiles only because Creatable's destructor is virtual, so deleting a
    // channel through a base pointer runs the channel's destructor first. The listener and the
    // client are members of the base and are still alive while that destructor runs.
    ~BaseSdk() override;

    // Called once by the facade right after construction: keeps the listener, then runs the
    // channel's own OnCreate().
    void OnCreate(std::shared_ptr<BaskSdkListener> sdkListener);
    // Returns a reference to the member, not a copy, so a reference kept across SetSdkListener
    // shows the new listener. Copy the shared_ptr when the listener has to outlive such a change.
    // It is empty until one has been set, so test it before use.
    const std::shared_ptr<BaskSdkListener>& SdkListener() const { return sdkListener; }
    // Replacing the listener gives up this object's share of the old one, which is destroyed here
    // if nobody else holds it. Passing an empty pointer leaves the channel without a listener. The
    // argument is taken by value and moved, which saves one reference count update.
    void SetSdkListener(std::shared_ptr<BaskSdkListener> listener) { sdkListener = std::move(listener); }
    // The channel's HTTP client, made on first use and kept across scene loads.
    VoHttpClient& GetVoHttpClient();

    // How Exit quits; the engine's quit by default (tests replace it, empty restores it).
    static void SetQuitHandler(std::function<void()> quit);

    // --- life cycle and sign-in ---------------------------------------------------------------
    virtual void OnCreate() = 0;
    // Separate from OnCreate because it reports its outcome: OnCreate returns nothing and takes no
    // callbacks, while this one ends in success or fail. Since the callbacks run before the call
    // returns, whatever they read must be set up before calling, not on the line after.
    virtual void InitSdk(Action success, Action fail) = 0;
    // The two texts reach the callback by reference and are only sure to be valid while it runs. A
    // callback that keeps them must copy them into its own strings.
    virtual void LoginGoogle(Action2<const std::string&, const std::string&> success, Action fail);
    virtual void Login(Action success, Action fail);

    // --- adverts (scene names only say where an advert shows) ----------------------------------
    virtual void ShowVideo(const std::string& sceneName, Action success, Action fail);
    // A separate query from ShowVideo, and nothing in the interface ties the two together. A
    // caller that skips it still needs a working fail callback for ShowVideo.
    virtual bool HasVideo();
    virtual bool IsClickTriggerVideo();
    virtual bool HasInters();
    // The single callback carries no verdict: it tells the caller to carry on, not whether the
    // advert was shown or watched. Do not hand out a reward from it; ShowRewardInters has separate
    // success and fail callbacks for that.
    virtual void ShowInters(const std::string& scene, Action onClose);
    // Given the argument order, onShow runs before onClose. Code that pauses in the first and
    // resumes in the second relies on this, so an override must keep the order.
    virtual void ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose);
    virtual void ShowBanner(BannerType bannerType);
    virtual void HideBanner();
    virtual bool HasBigNative();
    virtual void HideBigNative();
    virtual void ShowBigNative(const std::string& scene);
    virtual bool HasNative();
    virtual void ShowNativeAd(const std::string& scene);
    // An overload, not a default argument, so the two forms are separate virtual functions. A
    // channel that overrides only one leaves the other at the default, and callers of that form
    // would not reach the channel's advert.
    virtual void ShowNativeAd(const std::string& scene, Action onClose);
    virtual void HideNative();
    virtual void ShowFloatIconAd(float posX, float posY);
    virtual void HideFloatIcon();
    virtual bool GetTemplateAdFlag();
    virtual void ShowTemplateAd(const std::string& scene);
    virtual void HideTemplateAd();
    virtual bool GetNativeIconFlag();
    virtual void ShowNativeIcon(const std::string& scene, float spx, float spy);
    virtual void HideNativeIcon();
    virtual bool GetNativeIcon2Flag();
    virtual void ShowNativeIcon2(const std::string& scene, float spx, float spy);
    virtual void HideNativeIcon2();
    virtual bool GetBlockFlag();
    virtual void ShowBlock(const std::string& scene);
    virtual void HideBlock();
    virtual bool GetPatchAdFlag();
    virtual void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize, float widthNormalize,
                             float heightNormalize);
    virtual void HidePatchAd();
    virtual void ShowRewardInters(const std::string& sceneName, Action success, Action fail);
    virtual bool HasRewardInters();

    // --- exit, review and store page ---------------------------------------------------------
    virtual bool IsSupportExitRetention();
    virtual void PopUpExitRetention();
    virtual bool HasExit();
    // The quit handler is static, so one set through SetQuitHandler applies to every channel
    // object and stays until it is replaced. A test that sets it should pass an empty function
    // afterwards, or the next test inherits it. An override that quits by its own means bypasses
    // the handler.
    virtual void Exit();
    virtual ChannelName GetChannelName();
    virtual bool HasGameCounsel();
    virtual void OpenReview();
    virtual void OpenNativeReview();
    virtual void OpenStore(const std::string& pkm);

    // --- device information (the Java side may answer null texts) --------------------------------
    virtual NullableText GetNetWorkCountryIso();
    virtual DeviceType GetDeviceType();
    virtual NetworkType GetNetworkType();
    virtual NullableText GetSDKUserID();
    virtual NullableText GetSdkUID();
    virtual NullableText GetSDKUserPicUrl();
    virtual NullableText GetDeviceUniqueID();
    virtual eng::Vec2 GetMiniGameScreenSize();
    virtual bool IsSeaApp();
    virtual void GetNTP(Action1<int64_t> success, StringAction fail);
    virtual void GetIp(StringAction success, StringAction fail);
    virtual bool IsEURegion();
    virtual DeviceInfo GetDeviceInfo();
    virtual ScreenRect GetSafeArea();

    // --- screen recording ----------------------------------------------------------------------
    virtual bool CanRecord();
    virtual bool StartRecord();
    virtual bool StopRecord();
    virtual float GetRecordDuration();
    virtual bool CanShareRecord();
    virtual void ShareRecord(Action success, StringAction fail, Action cancel, const std::string& title,
                             const std::vector<std::string>& topics);
    virtual void ClearRecord();

    // --- customer service, shortcuts and common-use entries ---------------------------------------
    virtual void OpenCustomerServiceConversation(Action success, Action fail);
    virtual bool HasCustomerServiceConversation();
    virtual void OpenCustomerService(Action success, Action fail);
    virtual bool HasCustomerService();
    virtual bool IsSupportShortcut();
    virtual void CreateShortcut(Action success, Action fail);
    virtual bool IsSupportCommonUse();
    virtual void AddCommonUse(Action success, Action fail);

    // --- purchases and subscriptions (results travel through SdkListener) ------------------------
    virtual void Pay(int price, const std::string& productId, const std::string& productName, const std::string& productDesc);
    // Neither form of Pay returns a value or takes a callback, so a caller cannot learn the
    // outcome from the call itself. The listener has to be in place before a purchase starts. A
    // channel that supports both forms must override both, since they are independent virtual
    // functions.
    virtual void Pay(int price, const std::string& productId, const std::string& productName, const std::string& productDesc,
                     const std::string& offerToken);
    virtual void RestoreCompletedPayInfo(Action success, StringAction fail);
    // One callback serves both outcomes, so check success before reading the list: an empty list
    // with success true means no products, while with success false it says nothing about them.
    // The list is passed by reference and must be copied to be kept.
    virtual void RequestProductInfo(RequestProductInfoResult complete);
    virtual void RequestSubscribeStates(RequestSubscribeStatesResult complete, bool requestNew);
    virtual void Gift(const std::string& giftCode);
    virtual bool CanGift();
    virtual void GetSubsidyInfo(Action1<const SubsidyInfoResult&> success, StringAction fail);
    virtual void SkipSubscribePage();

    // --- analytics ---------------------------------------------------------------------------
    virtual void DotEvent(const std::string& eventName, const std::string& field, const std::string& value, EventLevel level);
    // The overload follows the argument's type: 3 and true pick the int form, 1.5f the float form,
    // and a string literal the text form. A double such as 1.5, or an int64_t, converts equally
    // well to int and float, so the call does not compile until it is cast.
    virtual void DotEvent(const std::string& eventName, const std::string& field, int value, EventLevel level);
    virtual void DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level);
    // The level sits second here but last in the KVItems form of DoEventMultiple.
    virtual void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const std::vector<KVValue>& keyValues);
    virtual void DoEventMultiple(const std::string& eventName, const std::vector<KVValue>& keyValues);
    virtual void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level);
    virtual void SetUserProperty(const std::vector<KVValue>& data);
    virtual void SetUserProperty(const KVItems& items);
    virtual void TrackUserProperty(const KVItems& items);
    virtual void Track(const std::string& eventName, const KVItems& items, EventLevel level);
    virtual void TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level);

    // --- sharing, clubs and rankings ----------------------------------------------------------
    virtual void Share(const KVItems* dictionary, Action success, Action2<int, const std::string&> fail);
    // The result callback takes no arguments, so it cannot tell a completed share from a cancelled
    // one. Share, just above, takes its items by pointer instead of by reference, so an override
    // of it must allow for null.
    virtual void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId, Action result);
    virtual void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId);
    virtual void ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                   const std::string& query, Action success);
    virtual void ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                  const std::string& taskId, const std::string& ext, Action success);
    // The caller owns the returned button, and dropping the unique_ptr destroys it, so keep it for
    // as long as the button is needed. The pointer can be empty on a channel without such buttons;
    // test it before use.
    virtual std::unique_ptr<IWXGameClubBtn> CreateWXGameClubButton(int left, int top, int width, int height,
                                                                    const std::string& imageUrl);
    // An answer may come without an array (nullopt).
    virtual void GetWxGameClubData(const std::vector<std::pair<int64_t, std::string>>& dataTypeList,
                                   Action1<const std::optional<std::vector<GameClubDataByType>>&> success, StringAction fail);
    virtual void UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext, Action success,
                                 StringAction fail);
    virtual void GetShareTaskDetail(const std::string& taskId, Action1<const std::vector<ShareTaskDetailInfo>&> success,
                                    StringAction fail);
    virtual void GetRankData(const RankData& rankData, Action1<const std::vector<RankResponseInfo>&> success, StringAction fail);
    virtual void UploadUserRankData(const UpScore& upScore, Action success, StringAction fail);
    // Success and failure share this callback, with the bool telling them apart. Callers must
    // branch on it, because there is no separate fail callback to catch an error.
    virtual void SetImRankData(const ImRankData& imRankData, Action2<bool, const std::string&> action);
    virtual void ShowImRankList(const ImRankListInfo& imRankListInfo, Action2<bool, const std::string&> action);

    // --- remote configuration, HTTP, toast and platform documents -----------------------------------
    virtual void RequestRemoteConfig(StringAction complete);
    // No default values are declared, so each caller passes the headers and the timeout
    // explicitly, with an empty HeaderPairs for none. Default arguments on virtual functions are
    // chosen by the static type, so adding them in a channel would give different values depending
    // on how the object is reached.
    virtual void HttpPost(const std::string& url, const std::string& data, Action1<const HttpPostSuccessResult&> success,
                          StringAction fail, const HeaderPairs& header, int timeOut);
    virtual void HttpGet(const std::string& url, Action1<const HttpGetSuccessResult&> success, StringAction fail,
                         const HeaderPairs& header, int timeOut);
    virtual int ShowToast(const std::string& text, bool blocksRaycasts, float duration);
    virtual void GetGameJson(const std::string& matchVersion, StringAction onDataReceived);
    virtual void GetFeatureWhitelist(Action1<const std::vector<std::string>&> success, Action fail);

    // --- cloud save and the games account ------------------------------------------------------
    virtual void CloudArchive_Initialize(Action success, StringAction fail);
    virtual void CloudArchive_GetKeys(Action1<const CloudArchiveGetKeysResult&> success, StringAction fail);
    virtual void CloudArchive_GetData(const std::string& key, Action1<const CloudArchiveGetDateResult&> success, StringAction fail);
    // Has no callback and returns nothing, unlike GetData, so a caller cannot tell from this call
    // whether the content was stored. The same goes for CloudArchive_UploadSync.
    virtual void CloudArchive_SetData(const std::string& key, int64_t version, const std::string& content);
    virtual void CloudArchive_UploadSync();
    // Takes a single callback, as do LoadSnapshot and SaveSnapshot, so a failure has to be read
    // from the result record and not from a separate fail callback.
    virtual void LoginGooglePlayGame(Action1<const LoginGooglePlayGameResult&> callback);
    virtual void LoadSnapshot(Action1<const LoadSnapshotResult&> callback);
    virtual void SaveSnapshot(const std::string& data, Action1<const SaveSnapshotResult&> callback);

    // --- leaderboards and achievements ----------------------------------------------------------
    virtual void SubmitScore(const std::string& leaderboardId, int64_t score);
    virtual void ShowLeaderboard(const std::string& leaderboardId);
    virtual void LoadCurrentPlayerLeaderboardScore(const std::string& leaderboardId, LeaderboardTimeSpan span,
                                                   LeaderboardCollection leaderboardCollection,
                                                   Action1<const CurrentPlayerLeaderboardScoreLoadResult&> callback);
    virtual void LoadTopScores(const std::string& leaderboardId, LeaderboardTimeSpan span, LeaderboardCollection leaderboardCollection,
                               int maxResults, bool forceReload, Action1<const TopScoresLoadResult&> callback);
    virtual void ShowAchievements();
    virtual void UnlockAchievement(const std::string& achievementId);
    virtual void IncrementAchievement(const std::string& achievementId, int incrementValue);

    // --- mini-game platform features, privacy and settings -----------------------------------------
    virtual bool HasMoreGame();
    virtual void OpenMoreGame();
    virtual bool GetSpecialGameSwitch();
    virtual bool IsEnterFromSidebar();
    virtual bool IsSupportSidebar();
    virtual void NavigateToSidebar(Action success, StringAction fail);
    virtual void ShowPrivacy();
    virtual bool IsSupportPrivacyBtn();
    virtual void OpenWifiSettings();
    virtual void OpenPhoneSettings();
    virtual void PhoneVibrate(const std::string& type);

    // --- asset packs and packaged files -----------------------------------------------------------
    virtual std::vector<std::string> GetAAAndroidBundleFiles();
    virtual std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir);
    virtual void RequestAssetDelivery(const std::string& packName, Action2<const std::string&, const std::string&> action);
    virtual std::string GetAssetPath(const std::string& packName);
    virtual void RemovePack(const std::string& packName);
    virtual void CancelPack(const std::string& packName);

    // --- push messages, cross promotion and app updates ---------------------------------------------
    virtual bool IsRequirePushPermission();
    virtual void OpenPush();
    virtual std::string GetPushRewardMessage(const std::string& key);
    virtual std::vector<CrossInfo> GetCrossList(const std::string& type, int count);
    virtual void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId);
    virtual std::string GetCrossRewardMessage(const std::string& key);
    virtual bool IsAvailableNewVersion();
    virtual void StartUpdateNewVersion();
    // The answer is a std::map, which iterates in key order and holds each key once. The order of
    // tmplIds is therefore lost; look entries up by key and do not pair them by position.
    virtual void RequestSubscribeMessage(const std::vector<std::string>& tmplIds,
                                         Action1<const std::map<std::string, std::string>&> success,
                                         Action2<int, const std::string&> fail);

    // --- feed direct play and the app's in/out notices ---------------------------------------------
    virtual std::optional<FeedDirectPlayInfo> GetLaunchInfoForFeedDirectPlay();
    virtual void ReportGameReadyForFeedDirectPlay(int64_t costTimeMs);
    // Two layers of answer: success with false means the check worked and the answer is no, while
    // failed means there is no answer. Treating both alike would hide errors as a plain no.
    virtual void CheckSubscribeStatusForFeedDirectPlay(GameScene scene, bool isAllScene, Action1<bool> success,
                                                       Action2<int, const std::string&> failed);
    virtual void RequestSubscribeForFeedDirectPlay(GameScene scene, const std::vector<std::string>& contentIds, bool isAllScene,
                                                   Action1<bool> success, Action2<int, const std::string&> failed);
    virtual void StoreFeedDataForFeedDirectPlay(GameScene scene, const std::string& contentId, int status,
                                                const std::string& rightValue, const std::string& operatorType,
                                                const std::string& leftValue, const std::string& extra, Action success,
                                                Action2<int, const std::string&> failed);
    virtual void SetInOutCallback(StringAction callback);

    // The listing the default channel uses for packaged bundles: the distinct ".bundle" file
    // names among the entries, in the order first found.
    static std::vector<std::string> BundleFileNames(const std::vector<std::string>& entries);

protected:
    // Takes no arguments, which is why the listener arrives later through OnCreate. A virtual call
    // made from this constructor would not reach the channel's override, so channel setup has to
    // wait until the object is fully built.
    BaseSdk() = default;

private:
    // Empty until the first GetVoHttpClient call, so go through that method and do not read the
    // member directly.
    eng::Ref<VoHttpClient> httpClient;
    // Shared ownership: the channel keeps the listener alive. A listener that held an owning
    // pointer back to this channel would form a cycle, and neither would be freed.
    std::shared_ptr<BaskSdkListener> sdkListener;
};

}  // namespace Vorlix
