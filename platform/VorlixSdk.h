#pragma once
// The game's single entry into platform services. On first use it binds the channel the
// settings name (through the binding table and the class registry; DemoSdk when the value has no
// row), starts the local cloud save when that channel has none, and from then on forwards to the
// channel. When binding failed there is no channel, and every checked operation gives its fixed
// neutral answer instead. It also owns the platform debug log, the version code, the once-only
// remote-configuration request with its time-out, the analytics conversions and small delayed calls.

#include "platform/AppChannel.h"
#include "platform/BaseSdk.h"
#include "platform/KVItems.h"
#include "platform/SdkEvent.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorlix {

class BaskSdkListener;
class LocalHostCloudArchiveServer;
class VoHttpClient;

class VorlixSdk : public eng::Component {
public:
    struct SDKBindingItem {
        std::string ClassFullName;  // namespace included
        bool IsSupportCloudArchive = false;
        std::string Abbreviation;  // short code of the edition in the version code
    };
    enum class CallBackCode : int32_t { IntersOnClose = 0 };

    static const std::map<AppChannel, SDKBindingItem>& SdkBindings();
    static constexpr const char* PAY_RESULT_CLASS_NAME = "Vorlix.VorlixSdkPayResult";
    static constexpr const char* GIFT_RESULT_CLASS_NAME = "Vorlix.VorlixSdkGiftResult";
    // The debug marker: looked for on Android only, and there only in the app's own data folder.
    static constexpr const char* kDebugMarkerFile = "vorlixsdk_debug.bin";
    static bool DebugMarkerFound(bool onAndroid, const std::filesystem::path& dataFolder);

    // Debug mode: the platform log prints only while it is on.
    static inline bool LOG_MODE = false;
    static inline bool UserPropertyIsEnable = true;
    static inline SdkEvent<> OnVideoRewardSuccessEvent;
    static inline SdkEvent<bool> OnIOSPauseGameEvent;
    static inline SdkEvent<> OnCloudArchiveSyncBeginEvent;
    static inline SdkEvent<> OnCloudArchiveSyncEndEvent;

    // --- life cycle and infrastructure ----------------------------------------------------------
    // Made on first access (on an object "VorlixSdk" kept across scene loads), then bound.
    static VorlixSdk& Instance();
    static bool HasInstance();
    // Forgets the stored facade; its object and channel stay.
    static void SetInstanceNull();
    static AppChannel Channel();
    // The command line's --channel: replaces the settings' channel before the first access.
    static void SetChannelOverride(std::optional<int> channel);
    bool IsDevelopment() const { return false; }
    static void Log(const std::string& content);
    std::string GetVersionCode();
    // Waits in scaled game time, then calls.
    void WaitTo(float time, Action callback);
    void StartDelayedCallback(float delay, Action callback);

    void InvokeVideoSuccess();
    void InvokeVideoFail();
    void OnRewardVideoCallBack(bool success);
    void OnExtraCallBack(CallBackCode code, const std::string& data);
    void InvokeIOSPauseEvent(bool isPause);
    void InvokeOnCloudArchiveSyncBegin();
    void InvokeOnCloudArchiveSyncEnd();

    BaseSdk* Sdk() const { return sdk.get(); }
    BaskSdkListener* SdkListener() const { return sdkListener.get(); }
    LocalHostCloudArchiveServer* LocalCloudServer() const;
    bool UseLocalHostCloudArchiveServer() const;

    // --- life cycle and sign-in -----------------------------------------------------------------
    void InitSdk(Action success, Action fail);
    void LoginGoogle(Action2<const std::string&, const std::string&> success, Action fail);
    void Login(Action success, Action fail);

    // --- adverts ----------------------------------------------------------------------------
    void ShowVideo(const std::string& sceneName, Action success, Action fail);
    bool GetVideoFlag();
    bool HasVideo();  // deprecated name of GetVideoFlag
    bool IsClickTriggerVideo();
    bool GetIntersFlag();
    bool HasInters();  // deprecated name of GetIntersFlag
    void ShowInters(const std::string& sceneName, Action onClose);
    void ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose);
    void ShowBanner(BannerType bannerType);
    void HideBanner();
    bool GetNativeFlag();
    void ShowNativeAd(const std::string& scene, Action onClose = {});
    void HideNative();
    bool GetBigNativeFlag();
    bool HasBigNative();  // deprecated name of GetBigNativeFlag
    void ShowBigNative();
    void ShowBigNative(const std::string& scene);
    void HideBigNative();
    void ShowFloatIconAd(float posX, float posY);
    void HideFloatIcon();
    bool GetTemplateAdFlag();
    void ShowTemplateAd(const std::string& scene);
    void HideTemplateAd();
    bool GetNativeIconFlag();
    void ShowNativeIcon(const std::string& scene, float spx, float spy);
    void HideNativeIcon();
    bool GetNativeIcon2Flag();
    void ShowNativeIcon2(const std::string& scene, float spx, float spy);
    void HideNativeIcon2();
    bool GetBlockFlag();
    void ShowBlock(const std::string& scene);
    void HideBlock();
    bool GetPatchAdFlag();
    void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize, float widthNormalize,
                     float heightNormalize);
    void HidePatchAd();
    void ShowRewardInters(const std::string& sceneName, Action success, Action fail);
    bool GetRewardIntersFlag();
    bool HasRewardInters();

    // --- exit, review and store page --------------------------------------------------------------
    bool IsSupportExitRetention();
    void PopUpExitRetention();
    bool HasExit();
    void Exit();
    ChannelName GetChannelName();
    bool HasGameCounsel();
    void OpenReview();
    void OpenNativeReview();
    void OpenStore(const std::string& pkm);

    // --- device information -------------------------------------------------------------------
    std::string GetNetWorkCountryIso();
    DeviceType GetDeviceType();
    NetworkType GetNetworkType();
    std::string GetSDKUserID();
    std::string GetSdkUID();
    NullableText GetSDKUserPicUrl();
    std::string GetDeviceUniqueID();
    eng::Vec2 GetMiniGameScreenSize();
    bool IsSeaApp();
    void GetNTP(Action1<int64_t> success, StringAction fail);
    void GetIp(StringAction success, StringAction fail);
    bool IsEURegion();
    DeviceInfo GetDeviceInfo();
    ScreenRect GetSafeArea();

    // --- screen recording -----------------------------------------------------------------------
    bool CanRecord();
    bool StartRecord();
    bool StopRecord();
    float GetRecordDuration();
    bool CanShareRecord();
    void ShareRecord(Action success, StringAction fail, Action cancel, const std::string& title, const std::vector<std::string>& topics);
    void ClearRecord();

    // --- customer service, shortcuts and common-use entries -----------------------------------------
    void OpenCustomerServiceConversation(Action success, Action fail);
    bool HasCustomerServiceConversation();
    void OpenCustomerService(Action success, Action fail);
    bool HasCustomerService();
    bool IsSupportShortcut();
    void CreateShortcut(Action success, Action fail);
    bool IsSupportCommonUse();
    void AddCommonUse(Action success, Action fail);

    // --- purchases and subscriptions ------------------------------------------------------------
    // An empty or absent offer token buys through the four-value form.
    void Pay(int price, const std::string& productId, const std::string& productName, const std::string& productDesc,
             const std::optional<std::string>& offerToken = std::nullopt);
    void RestoreCompletedPayInfo(Action success, StringAction fail);
    void RequestProductInfo(RequestProductInfoResult complete);
    void RequestSubscribeStates(RequestSubscribeStatesResult complete, bool requestNew);
    void Gift(const std::string& giftCode);
    bool CanGift();
    void GetSubsidyInfo(Action1<const SubsidyInfoResult&> success, StringAction fail);
    void SkipSubscribePage();

    // --- analytics (everything reaches the channel's Track or TrackUserProperty) ---------------------
    // A null value is sent as the int 1.
    void Track(const std::string& eventName, const std::string& field, const KVValue& value, EventLevel level);
    void Track(const std::string& eventName, const KVItems& items, EventLevel level = EventLevel::Level_0);
    void DotEvent(const std::string& eventName, const std::string& field, const std::string& value, EventLevel level);
    void DotEvent(const std::string& eventName, const std::string& field, int value, EventLevel level);
    void DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level);
    void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const std::vector<KVValue>& keyValues);
    void DoEventMultiple(const std::string& eventName, const std::vector<KVValue>& keyValues);
    void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level);
    void TrackUserProperty(const KVItems& items);
    void TrackUserProperty(const std::string& property, const KVValue& value);
    void SetUserProperty(const KVItems& items);
    void SetUserProperty(const std::vector<KVValue>& data);
    void TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level);
    // Even elements are keys (their text form; null or empty skips the pair), odd ones values;
    // a last unpaired element is ignored; a repeated key keeps the last value.
    static KVItems ObjectsToKvItems(const std::vector<KVValue>& keyValues);

    // --- sharing, clubs and rankings ----------------------------------------------------------------
    void Share(Action success, Action2<int, const std::string&> fail);
    void ShareApp(const std::string& title, const std::string& imageUrl, Action success);
    void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId);
    void ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                           const std::string& query, Action success);
    void ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                          const std::string& taskId, const std::string& ext, Action success);
    std::unique_ptr<IWXGameClubBtn> CreateWXGameClubButton(int left, int top, int width, int height, const std::string& imageUrl);
    void GetWxGameClubData(const std::vector<std::pair<int64_t, std::string>>& dataTypeList,
                           Action1<const std::optional<std::vector<GameClubDataByType>>&> success, StringAction fail);
    void GetWxGameClubDataJoinTime(Action1<int64_t> success, StringAction fail);
    void GetWxGameClubDataPostLikeNumber(Action1<int64_t> success, StringAction fail);
    void GetWxGameClubDataPostPublishNumber(Action1<int64_t> success, StringAction fail);
    void UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext, Action success,
                         StringAction fail);
    void GetShareTaskDetail(const std::string& taskId, Action1<const std::vector<ShareTaskDetailInfo>&> success, StringAction fail);
    void GetRankData(const RankData& rankData, Action1<const std::vector<RankResponseInfo>&> success, StringAction fail);
    void UploadUserRankData(const UpScore& upScore, Action success, StringAction fail);
    void SetImRankData(const ImRankData& imRankData, Action2<bool, const std::string&> action);
    void ShowImRankList(const ImRankListInfo& imRankListInfo, Action2<bool, const std::string&> action);
    static std::vector<RankResponseInfo> ConvertToRankData(const std::vector<RankResponseInfo>& responseInfos);

    // --- remote configuration, HTTP, toast and platform documents ---------------------------------------
    // complete is called exactly once: with the channel's answer, or with "" once timeOut seconds
    // of scaled game time have passed, whichever comes first.
    void RequestRemoteConfig(StringAction complete, float timeOut);
    void HttpPost(const std::string& url, const std::string& data, Action1<const HttpPostSuccessResult&> success, StringAction fail,
                  const HeaderPairs& header, int timeOut);
    void HttpGet(const std::string& url, Action1<const HttpGetSuccessResult&> success, StringAction fail, const HeaderPairs& header,
                 int timeOut);
    // A GET that needs only the answer's headers (the overseas time look-up), so a server cannot
    // make it download a page: on the bound channel's client, or the facade's own.
    void HttpGetHeaders(const std::string& url, Action1<const HttpGetSuccessResult&> success, StringAction fail, int timeOut);
    int ShowToast(const std::string& text, bool blocksRaycasts, float duration);
    void GetGameJson(const std::string& matchVersion, StringAction onDataReceived);
    void GetFeatureWhitelist(Action1<const std::vector<std::string>&> success, Action fail);

    // --- cloud save and the games account --------------------------------------------------------
    void CloudArchive_Initialize(Action success, StringAction fail);
    void CloudArchive_GetKeys(Action1<const CloudArchiveGetKeysResult&> success, StringAction fail);
    void CloudArchive_GetData(const std::string& key, Action1<const CloudArchiveGetDateResult&> success, StringAction fail);
    void CloudArchive_SetData(const std::string& key, int64_t version, const std::string& content);
    void CloudArchive_UploadSync();
    void LoginGooglePlayGame(Action1<const LoginGooglePlayGameResult&> callback);
    void LoadSnapshot(Action1<const LoadSnapshotResult&> callback);
    void SaveSnapshot(const std::string& data, Action1<const SaveSnapshotResult&> callback);

    // --- leaderboards and achievements -------------------------------------------------------------
    void SubmitScore(const std::string& leaderboardId, int64_t score);
    void ShowLeaderboard(const std::string& leaderboardId);
    void LoadCurrentPlayerLeaderboardScore(const std::string& leaderboardId, LeaderboardTimeSpan span,
                                           LeaderboardCollection leaderboardCollection,
                                           Action1<const CurrentPlayerLeaderboardScoreLoadResult&> callback);
    void LoadTopScores(const std::string& leaderboardId, LeaderboardTimeSpan span, LeaderboardCollection leaderboardCollection,
                       int maxResults, bool forceReload, Action1<const TopScoresLoadResult&> callback);
    void ShowAchievements();
    void UnlockAchievement(const std::string& achievementId);
    void IncrementAchievement(const std::string& achievementId, int incrementValue);

    // --- mini-game platform features, privacy and settings --------------------------------------------
    bool HasMoreGame();
    void OpenMoreGame();
    bool GetSpecialGameSwitch();
    bool IsEnterFromSidebar();
    bool IsSupportSidebar();
    void NavigateToSidebar(Action success, StringAction fail);
    void ShowPrivacy();
    bool IsSupportPrivacyBtn();
    void OpenWifiSettings();
    void OpenPhoneSettings();
    void PhoneVibrate(const std::string& type);

    // --- asset packs and packaged files ---------------------------------------------------------------
    std::vector<std::string> GetAAAndroidBundleFiles();
    std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir);
    void RequestAssetDelivery(const std::string& packName, Action2<const std::string&, const std::string&> action);
    std::string GetAssetPath(const std::string& packName);
    void RemovePack(const std::string& packName);
    void CancelPack(const std::string& packName);

    // --- push messages, cross promotion and app updates ---------------------------------------------------
    bool IsRequirePushPermission();
    void OpenPush();
    std::string GetPushRewardMessage(const std::string& key);
    std::vector<CrossInfo> GetCrossList(const std::string& type, int count);
    void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId);
    std::string GetCrossRewardMessage(const std::string& key);
    bool IsAvailableNewVersion();
    void StartUpdateNewVersion();
    void RequestSubscribeMessage(const std::vector<std::string>& tmplIds, Action1<const std::map<std::string, std::string>&> success,
                                 Action2<int, const std::string&> fail);

    // --- feed direct play and the app's in/out notices ----------------------------------------------------
    std::optional<FeedDirectPlayInfo> GetLaunchInfoForFeedDirectPlay();
    void ReportGameReadyForFeedDirectPlay(int64_t costTimeMs);
    void CheckSubscribeStatusForFeedDirectPlay(GameScene scene, bool isAllScene, Action1<bool> success,
                                               Action2<int, const std::string&> failed);
    void RequestSubscribeForFeedDirectPlay(GameScene scene, const std::vector<std::string>& contentIds, bool isAllScene,
                                           Action1<bool> success, Action2<int, const std::string&> failed);
    void StoreFeedDataForFeedDirectPlay(GameScene scene, const std::string& contentId, int status, const std::string& rightValue,
                                        const std::string& operatorType, const std::string& leftValue, const std::string& extra,
                                        Action success, Action2<int, const std::string&> failed);
    void SetInOutCallback(StringAction callback);

    VorlixSdk();
    ~VorlixSdk() override;

private:
    void Init();
    void TryOpenDebugMode();
    void BuildSdkInstance();
    // The channel for operations the facade does not guard: the bound one, or neutral answers
    // (and an error line) when binding failed.
    BaseSdk& Bound();
    VoHttpClient& OwnHttpClient();
    LocalHostCloudArchiveServer& LocalCloud();
    void PickClubData(int64_t dataType, Action1<int64_t> success, StringAction fail);
    static eng::Routine WaitThenCall(float seconds, Action callback);

    Action videoSuccess, videoFail;
    Action intersClose, interOnShow;
    std::unique_ptr<BaseSdk> sdk;
    std::shared_ptr<BaskSdkListener> sdkListener;
    eng::Ref<LocalHostCloudArchiveServer> localHostCloudArchiveServer;
    eng::Ref<VoHttpClient> httpClient;
    std::unique_ptr<BaseSdk> neutral;
};

}  // namespace Vorlix
