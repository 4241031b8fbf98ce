/*
 * Supplies the default platform behaviour for features a channel does not have. Feature queries
 * mostly answer false, actions write a debug line, and many calls with a failure or close callback
 * run it at once so the caller's flow goes on. HTTP requests, server time, address lookup, toasts,
 * device information and quitting do real work through helper classes. Callbacks run by the stub
 * calls fire before the call returns, so a caller must have its own state ready first. Some calls
 * leave their callbacks unused, so an answer must not be taken for granted.
 */
#include "platform/BaseSdk.h"

#include "platform/BaskSdkListener.h"
#include "platform/CommonTool.h"
#include "platform/HttpApi.h"
#include "platform/SdkLogText.h"
#include "platform/SimpleWXGameClubBtn.h"
#include "platform/ToastGUI.h"
#include "platform/VoHttpClient.h"
#include "platform/VoJson.h"
#include "platform/VorlixSdk.h"

#include "engine/core/Engine.h"
#include "engine/net/NetworkReachability.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vorlix {

namespace {

// One "[BaseSdk] " line in the platform debug log; formatted only while that log is on.
template <class... A>
void Note(fmt::format_string<A...> f, A&&... a) {
    // fmt::format_string is checked at compile time: a placeholder without a matching argument
    // does not build.
    if (VorlixSdk::LOG_MODE) VorlixSdk::Log("[BaseSdk] " + fmt::format(f, std::forward<A>(a)...));
}

// Logs and answers in one expression, so a query for a missing feature fits on one line. The name
// is plain text that goes only to the log and is not tied to the method, so rename both together.
bool AnswerFalse(std::string_view name) {
    Note("{} 默认返回:false", name);
    return false;
}

// The logged phrase means "empty implementation". The caller gets no other sign that the action
// did nothing.
void Empty(std::string_view name) { Note("{} 空实现！", name); }

// Makes callbacks optional: invoking an empty std::function throws std::bad_function_call, so it
// is tested first. The callback runs on the spot, inside the SDK call that was made.
template <class F, class... A>
void Call(const F& callback, A&&... a) {
    if (callback) callback(std::forward<A>(a)...);
}

// Used here for log arguments. Arguments are evaluated before Note looks at the log switch, so the
// JSON text is built even while the log is off.
template <class T>
std::string AsJson(const T& value) {
    return VoJson::ToJson(value);
}

// One handler for the whole program, not one per BaseSdk object. It is returned by reference so
// that SetQuitHandler assigns the same function that Exit later runs.
std::function<void()>& QuitHandler() {
    static std::function<void()> quit;
    return quit;
}

}  // namespace

// Defaulted here and not in the header, so the members are destroyed where the included headers
// are visible.
BaseSdk::~BaseSdk() = default;

// Stores the listener before running the OnCreate without arguments, so start-up code there can
// already reach it through sdkListener.
void BaseSdk::OnCreate(std::shared_ptr<BaskSdkListener> listener) {
    sdkListener = std::move(listener);
    OnCreate();
}

// Creates the client when the first request needs it and remembers it, so later requests share
// one. If the held reference gives null again, a new client is made and takes its place.
VoHttpClient& BaseSdk::GetVoHttpClient() {
    if (VoHttpClient* client = httpClient.Get()) return *client;
    VoHttpClient* client = VoHttpClient::CreateInstance();
    httpClient = client;
    return *client;
}

// Replaces any earlier handler; passing an empty function brings back the engine's own quit in
// Exit.
void BaseSdk::SetQuitHandler(std::function<void()> quit) { QuitHandler() = std::move(quit); }

// Reduces paths to distinct bundle file names in the order they are first seen. For example
// "aa/Android/x.bundle", "aa/Android/catalog.json" and "old/x.bundle" give just "x.bundle".
std::vector<std::string> BaseSdk::BundleFileNames(const std::vector<std::string>& entries) {
    std::vector<std::string> names;
    for (const std::string& entry : entries) {
        // Accepts both kinds of slash. An entry without one is taken whole, and an entry that ends
        // in one leaves an empty name, which the suffix test below drops.
        size_t slash = entry.find_last_of("/\\");
        std::string name = slash == std::string::npos ? entry : entry.substr(slash + 1);
        // Compares bare names, so equal names from two directories count as one. The suffix test
        // is case-sensitive: "X.BUNDLE" is left out.
        if (name.ends_with(".bundle") && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

// --- life cycle and sign-in -------------------------------------------------------------------

void BaseSdk::LoginGoogle(Action2<const std::string&, const std::string&>, Action) { Empty("LoginGoogle"); }

// Neither callback is run, so a caller must not hold back the game until this default reports a
// result.
void BaseSdk::Login(Action, Action) { Empty("Login"); }

// --- adverts ---------------------------------------------------------------------------------

void BaseSdk::ShowVideo(const std::string& sceneName, Action, Action fail) {
    // The first callback is left unnamed and is not run; the caller is answered through fail
    // alone, before ShowVideo returns.
    Note("ShowVideo 空实现！sceneName：{} 触发失败回调", sceneName);
    Call(fail);
}

// Agrees with ShowVideo, which can only fail here: a caller that asks first will not offer a
// video.
bool BaseSdk::HasVideo() { return AnswerFalse("HasVideo"); }
bool BaseSdk::IsClickTriggerVideo() { return AnswerFalse("IsClickTriggerVideo"); }
bool BaseSdk::HasInters() { return AnswerFalse("HasInters"); }

void BaseSdk::ShowInters(const std::string& scene, Action onClose) {
    // With nothing to show, the close is reported at once, so a game that pauses until the
    // interstitial closes can go on.
    Note("ShowInters 空实现！scene：{} 直接关闭", scene);
    Call(onClose);
}

void BaseSdk::ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) {
    // Both callbacks run, show before close. The order matters to a caller that mutes sound on
    // show and restores it on close: the other way round it would stay muted.
    Note("ShowInterstitial 空实现！sceneName：{} 直接展示并关闭", sceneName);
    Call(onShow);
    Call(onClose);
}

// The cast prints the enumeration as its number, since fmt does not format such a type without a
// formatter of its own. The other enumerations logged below are cast for the same reason.
void BaseSdk::ShowBanner(BannerType bannerType) { Note("ShowBanner 空实现！bannerType：{}", int(bannerType)); }
void BaseSdk::HideBanner() { Empty("HideBanner"); }
bool BaseSdk::HasBigNative() { return AnswerFalse("HasBigNative"); }
void BaseSdk::HideBigNative() { Empty("HideBigNative"); }
void BaseSdk::ShowBigNative(const std::string& scene) { Note("ShowBigNative 空实现！scene：{}", scene); }
bool BaseSdk::HasNative() { return AnswerFalse("HasNative"); }
void BaseSdk::ShowNativeAd(const std::string& scene) { Note("showNative 空实现！scene：{}", scene); }

void BaseSdk::ShowNativeAd(const std::string& scene, Action onClose) {
    // Differs from the overload above in having someone to tell: the close callback runs at once,
    // though no advert appeared.
    Note("showNative 空实现！scene：{} 直接关闭", scene);
    Call(onClose);
}

void BaseSdk::HideNative() { Empty("HideNative"); }
void BaseSdk::ShowFloatIconAd(float posX, float posY) { Note("ShowFloatIconAd 空实现！posX：{} posY：{}", posX, posY); }
void BaseSdk::HideFloatIcon() { Empty("HideFloatIcon"); }
bool BaseSdk::GetTemplateAdFlag() { return AnswerFalse("GetTemplateAdFlag"); }
void BaseSdk::ShowTemplateAd(const std::string& scene) { Note("ShowTemplateAd 空实现！scene：{}", scene); }
void BaseSdk::HideTemplateAd() { Empty("HideTemplateAd"); }
bool BaseSdk::GetNativeIconFlag() { return AnswerFalse("GetNativeIconFlag"); }

void BaseSdk::ShowNativeIcon(const std::string& scene, float spx, float spy) {
    Note("ShowNativeIcon 空实现！scene：{} spx：{} spy：{}", scene, spx, spy);
}

void BaseSdk::HideNativeIcon() { Empty("HideNativeIcon"); }
bool BaseSdk::GetNativeIcon2Flag() { return AnswerFalse("GetNativeIcon2Flag"); }

void BaseSdk::ShowNativeIcon2(const std::string& scene, float spx, float spy) {
    Note("ShowNativeIcon2 空实现！scene：{} spx：{} spy：{}", scene, spx, spy);
}

void BaseSdk::HideNativeIcon2() { Empty("HideNativeIcon2"); }
bool BaseSdk::GetBlockFlag() { return AnswerFalse("GetBlockFlag"); }
void BaseSdk::ShowBlock(const std::string& scene) { Note("ShowBlock 空实现！scene：{}", scene); }
void BaseSdk::HideBlock() { Empty("HideBlock"); }
bool BaseSdk::GetPatchAdFlag() { return AnswerFalse("GetNavigateBoxBannerFlag"); }

void BaseSdk::ShowPatchAd(const std::string& scene, PatchAdType type, float x, float y, float width, float height) {
    Note("ShowPatchAd 空实现！scene：{} type：{} x：{} y：{} width：{} height：{}", scene, int(type), x, y, width, height);
}

void BaseSdk::HidePatchAd() { Empty("HidePatchAd"); }

void BaseSdk::ShowRewardInters(const std::string& sceneName, Action, Action fail) {
    // Behaves like ShowVideo: only fail runs, in line with HasRewardInters answering false.
    Note("ShowRewardInters 空实现！sceneName：{} 触发失败回调", sceneName);
    Call(fail);
}

bool BaseSdk::HasRewardInters() { return AnswerFalse("HasRewardInters"); }

// --- exit, review and store page --------------------------------------------------------------

bool BaseSdk::IsSupportExitRetention() { return AnswerFalse("IsSupportExitRetention"); }
void BaseSdk::PopUpExitRetention() { Empty("PopUpExitRetention"); }

// Answers true, unlike the AnswerFalse queries around it, because Exit below has a working
// default.
bool BaseSdk::HasExit() {
    Note("HasExit 默认返回:true");
    return true;
}

void BaseSdk::Exit() {
    Note("Exit 退出游戏");
    // A handler from SetQuitHandler replaces the engine's quit, it does not run before it, so it
    // must end the program itself. With neither a handler nor an engine the call only logs.
    if (QuitHandler())
        QuitHandler()();
    else if (eng::Engine::Exists())
        eng::Engine::Current().Quit();
}

ChannelName BaseSdk::GetChannelName() {
    Note("GetChannelName 默认返回:Unknown");
    return ChannelName::Unknown;
}

bool BaseSdk::HasGameCounsel() { return AnswerFalse("HasGameCounsel"); }
void BaseSdk::OpenReview() { Empty("OpenReview"); }
void BaseSdk::OpenNativeReview() { Empty("OpenNativeReview"); }
void BaseSdk::OpenStore(const std::string& pkm) { Note("OpenStore 空实现！pkm：{}", pkm); }

// --- device information -----------------------------------------------------------------------

NullableText BaseSdk::GetNetWorkCountryIso() {
    // A word, not a null text: a caller that checks for a missing country must also compare with
    // "unknown".
    Note("GetNetWorkCountryIso 默认返回:unknown");
    return "unknown";
}

DeviceType BaseSdk::GetDeviceType() {
    // The iPhone test comes first; a device that answers no to both tests is reported as UnKnown.
    DeviceType type = SdkDevice::IsIPhone() ? DeviceType::Ios : SdkDevice::IsAndroid() ? DeviceType::Android : DeviceType::UnKnown;
    Note("GetDeviceType result：{}", EnumName(type));
    return type;
}

NetworkType BaseSdk::GetNetworkType() {
    // NO is the one definite answer. A reachable network gives UnKnown because its kind is not
    // looked up, so test for NO to learn whether the device is offline, not for a particular kind.
    // The offline return comes before the log line and leaves no trace there.
    if (!eng::NetworkReachability::IsReachable()) return NetworkType::NO;
    Note("GetNetworkType 默认返回:UnKnown");
    return NetworkType::UnKnown;
}

// No account is consulted: the device identifier stands in for the user. GetSdkUID and
// GetDeviceUniqueID return the same value, so two players on one device look alike, and one player
// on two devices looks like two.
NullableText BaseSdk::GetSDKUserID() {
    Note("GetSDKUserID 默认返回设备ID");
    return SdkDevice::UniqueId();
}

NullableText BaseSdk::GetSdkUID() {
    Note("GetSdkUID 默认返回设备ID");
    return SdkDevice::UniqueId();
}

NullableText BaseSdk::GetSDKUserPicUrl() {
    Note("GetSDKUserPicUrl 默认返回空");
    return "";
}

NullableText BaseSdk::GetDeviceUniqueID() {
    Note("GetDeviceUniqueID 默认返回设备ID");
    return SdkDevice::UniqueId();
}

eng::Vec2 BaseSdk::GetMiniGameScreenSize() {
    eng::Vec2 size = SdkDevice::ScreenSize();
    Note("GetMiniGameScreenSize 默认返回屏幕尺寸：{}x{}", size.x, size.y);
    return size;
}

// Not a fixed answer like the queries around it: CommonTool decides, and the log text says it goes
// by channel.
bool BaseSdk::IsSeaApp() {
    Note("IsSeaApp 按渠道判断");
    return CommonTool::IsSeaApp();
}

// Passes both callbacks on to HttpApi, which decides when they run; unlike with the stub calls,
// the answer need not come before this returns.
void BaseSdk::GetNTP(Action1<int64_t> success, StringAction fail) {
    Note("GetNTP 默认实现：请求服务器时间");
    HttpApi::GetNTP(std::move(success), std::move(fail));
}

void BaseSdk::GetIp(StringAction success, StringAction fail) {
    Note("GetIp 默认实现：请求IP");
    HttpApi::GetIp(
        [success = std::move(success)](const std::string& ip) { Call(success, ip.empty() ? std::string("127.0.0.1") : ip); },
        std::move(fail));
}

bool BaseSdk::IsEURegion() { return AnswerFalse("IsEURegion"); }

DeviceInfo BaseSdk::GetDeviceInfo() {
    Note("GetDeviceInfo 默认返回设备ID");
    DeviceInfo info;
    // The advertising identifier is filled with the device identifier. Both spellings of the field
    // get the same value, so readers of either agree; other fields stay as DeviceInfo creates
    // them.
    info.GAID = SdkDevice::UniqueId();
    info.gaid = info.GAID;
    return info;
}

ScreenRect BaseSdk::GetSafeArea() {
    Note("GetSafeArea 默认返回屏幕安全区");
    return SdkDevice::SafeArea();
}

// --- screen recording -------------------------------------------------------------------------

bool BaseSdk::CanRecord() { return AnswerFalse("CanRecord"); }
// False tells the caller that no recording began. The calls around it fit that: the duration stays
// 0 and CanShareRecord is false.
bool BaseSdk::StartRecord() { return AnswerFalse("StartRecord"); }
bool BaseSdk::StopRecord() { return AnswerFalse("StopRecord"); }

float BaseSdk::GetRecordDuration() {
    Note("GetRecordDuration 默认返回:0");
    return 0;
}

bool BaseSdk::CanShareRecord() { return AnswerFalse("CanShareRecord"); }

void BaseSdk::ShareRecord(Action, StringAction fail, Action, const std::string& title, const std::vector<std::string>& topics) {
    // Of the three callbacks only fail runs, with a fixed reason. Title and topics serve the log
    // line alone.
    Note("ShareRecord 不支持！触发失败回调 title：{} topics：{}", title, AsJson(topics));
    Call(fail, std::string("no support"));
}

void BaseSdk::ClearRecord() { Empty("ClearRecord"); }

// --- customer service, shortcuts and common-use entries -----------------------------------------

void BaseSdk::OpenCustomerServiceConversation(Action, Action fail) {
    // Opening cannot succeed here, so only fail runs; HasCustomerServiceConversation lets a caller
    // find that out beforehand. OpenCustomerService, CreateShortcut and AddCommonUse pair with
    // their own queries in the same way.
    Note("OpenCustomerServiceConversation 不支持！触发失败回调");
    Call(fail);
}

bool BaseSdk::HasCustomerServiceConversation() { return AnswerFalse("HasCustomerServiceConversation"); }

void BaseSdk::OpenCustomerService(Action, Action fail) {
    Note("OpenCustomerService 不支持！触发失败回调");
    Call(fail);
}

bool BaseSdk::HasCustomerService() { return AnswerFalse("HasCustomerService"); }
bool BaseSdk::IsSupportShortcut() { return AnswerFalse("IsSupportShortcut"); }

void BaseSdk::CreateShortcut(Action, Action fail) {
    Note("CreateShortcut 不支持！触发失败回调");
    Call(fail);
}

bool BaseSdk::IsSupportCommonUse() { return AnswerFalse("IsSupportCommonUse"); }

void BaseSdk::AddCommonUse(Action, Action fail) {
    Note("AddCommonUse 不支持！触发失败回调");
    Call(fail);
}

// --- purchases and subscriptions ----------------------------------------------------------------

void BaseSdk::Pay(int price, const std::string& productId, const std::string& productName, const std::string& productDesc) {
    // Nothing is bought, and the signature has no callback to say so; neither is sdkListener told.
    // A caller must not treat the return of Pay as a result.
    Note("Pay 未实现！ 模拟购买失败 productId：{} productName：{} productDesc：{} price：{}", productId, productName, productDesc, price);
}

void BaseSdk::Pay(int price, const std::string& productId, const std::string& productName, const std::string& productDesc,
                  const std::string& offerToken) {
    // The offer token is masked before it reaches the log, while product and price are written as
    // given. Keep the mask when adding fields to this line.
    Note("Pay 未实现！ 模拟购买失败 productId：{} productName：{} productDesc：{} price：{} offerToken：{}", productId, productName,
         productDesc, price, SdkLogText::Mask(offerToken));
}

void BaseSdk::RestoreCompletedPayInfo(Action, StringAction fail) {
    Note("RestoreCompletedTransactions 不支持！触发失败回调");
    // Fails instead of succeeding with nothing restored, so the caller can tell a channel that
    // cannot restore from a player who has bought nothing.
    Call(fail, std::string("no support in  current app channel"));
}

void BaseSdk::RequestProductInfo(RequestProductInfoResult complete) {
    Note("RequestProductInfo 不支持！返回false");
    // One callback serves both outcomes, so the flag has to be checked: the empty list alone could
    // be read as a store without products.
    Call(complete, false, std::vector<ProductInfo>{});
}

void BaseSdk::RequestSubscribeStates(RequestSubscribeStatesResult complete, bool requestNew) {
    // requestNew changes nothing but the log line; the answer is false with an empty list for
    // either value.
    Note("RequestSubscribeStates 不支持！返回false requestNew：{}", requestNew);
    Call(complete, false, std::vector<SubscribeState>{});
}

// The code is masked in the log and is not redeemed; with no callback, CanGift is the way to learn
// that beforehand.
void BaseSdk::Gift(const std::string& giftCode) { Note("Gift 空实现！giftCode：{}", SdkLogText::Mask(giftCode)); }
bool BaseSdk::CanGift() { return AnswerFalse("CanGift"); }

void BaseSdk::GetSubsidyInfo(Action1<const SubsidyInfoResult&>, StringAction fail) {
    Note("GetSubsidyInfo 不支持！触发失败回调");
    Call(fail, std::string("not support"));
}

void BaseSdk::SkipSubscribePage() { Empty("SkipSubscribePage"); }

// --- analytics --------------------------------------------------------------------------------

void BaseSdk::DotEvent(const std::string& eventName, const std::string& field, const std::string& value, EventLevel level) {
    // The event is dropped, not queued, so it cannot be sent later. The three DotEvent overloads
    // differ only in the type of the value, which fmt prints as text, whole number or float.
    Note("DotEvent 空实现！eventName：{} field：{} value：{} level：{}", eventName, field, value, int(level));
}

void BaseSdk::DotEvent(const std::string& eventName, const std::string& field, int value, EventLevel level) {
    Note("DotEvent 空实现！eventName：{} field：{} value：{} level：{}", eventName, field, value, int(level));
}

void BaseSdk::DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level) {
    Note("DotEvent 空实现！eventName：{} field：{} value：{} level：{}", eventName, field, value, int(level));
}

void BaseSdk::DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const std::vector<KVValue>& keyValues) {
    // The pairs are turned into JSON for the log line and then forgotten, as in the other
    // analytics calls that take pairs or items.
    Note("DoEventMultipleWithLevel 空实现！eventName：{} level：{} keyValues：{}", eventName, int(level), AsJson(keyValues));
}

void BaseSdk::DoEventMultiple(const std::string& eventName, const std::vector<KVValue>& keyValues) {
    Note("DoEventMultiple 空实现！eventName：{} keyValues：{}", eventName, AsJson(keyValues));
}

void BaseSdk::DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
    Note("DoEventMultiple 空实现！eventName：{} items：{} level：{}", eventName, AsJson(items), int(level));
}

void BaseSdk::SetUserProperty(const std::vector<KVValue>& data) { Note("SetUserProperty 空实现！data：{}", AsJson(data)); }
void BaseSdk::SetUserProperty(const KVItems& items) { Note("SetUserProperty 空实现！items：{}", AsJson(items)); }
void BaseSdk::TrackUserProperty(const KVItems& items) { Note("TrackUserProperty 空实现！items：{}", AsJson(items)); }

void BaseSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
    Note("Track 空实现！eventName：{} items：{} level：{}", eventName, AsJson(items), int(level));
}

void BaseSdk::TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level) {
    Note("TrackSpecial 空实现！eventName：{} items：{} level：{}", int(eventName), AsJson(items), int(level));
}

// --- sharing, clubs and rankings --------------------------------------------------------------

void BaseSdk::Share(const KVItems* dictionary, Action, Action2<int, const std::string&> fail) {
    // dictionary is a pointer and may be null, so it is tested before being dereferenced; null is
    // logged as the word "null".
    Note("Share 不支持！触发失败回调 dictionary：{}", dictionary ? AsJson(*dictionary) : std::string("null"));
    // Sharing is refused with code -1 and a text that means "sharing is not supported".
    Call(fail, -1, std::string("不支持分享"));
}

// Has no failure callback, and the unnamed one is not run, so unlike with Share the caller hears
// nothing. ShareAppWithQuery and ShareAppWithTask act the same way.
void BaseSdk::ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId, Action) {
    Note("ShareApp 空实现！title：{} imageUrl：{} imageUrlId：{}", title, imageUrl, imageUrlId);
}

void BaseSdk::SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
    Note("SetShareStyle 空实现！title：{} imageUrl：{} imageUrlId：{}", title, imageUrl, imageUrlId);
}

void BaseSdk::ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                const std::string& query, Action) {
    Note("ShareAppWithQuery 空实现！title：{} imageUrl：{} imageUrlId：{} query：{}", title, imageUrl, imageUrlId, query);
}

void BaseSdk::ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                               const std::string& taskId, const std::string& ext, Action) {
    Note("ShareAppWithTask 空实现！title：{} imageUrl：{} imageUrlId：{} taskId：{} ext：{}", title, imageUrl, imageUrlId, taskId, ext);
}

std::unique_ptr<IWXGameClubBtn> BaseSdk::CreateWXGameClubButton(int left, int top, int width, int height, const std::string& imageUrl) {
    Note("CreateWXGameClubButton 空实现！left：{} top：{} width：{} height：{} imageUrl：{}", left, top, width, height, imageUrl);
    // Returns an object and not null, so the caller can use the button without a test. The
    // unique_ptr makes the caller its owner.
    return std::make_unique<SimpleWXGameClubBtn>();
}

void BaseSdk::GetWxGameClubData(const std::vector<std::pair<int64_t, std::string>>& dataTypeList,
                                Action1<const std::optional<std::vector<GameClubDataByType>>&>, StringAction fail) {
    // Logs only how many data types were asked for, not the list itself. The success callback is
    // not run, not even with an empty optional.
    Note("GetWxGameClubData 不支持！触发失败回调 dataTypeList：{}", dataTypeList.size());
    Call(fail, std::string("no support"));
}

void BaseSdk::UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext, Action, StringAction fail) {
    Note("UploadShareTask 不支持！触发失败回调 taskId：{} fromUid：{} ext：{}", taskId, fromUid, ext);
    Call(fail, std::string("not support"));
}

void BaseSdk::GetShareTaskDetail(const std::string& taskId, Action1<const std::vector<ShareTaskDetailInfo>&>, StringAction fail) {
    Note("GetShareTaskDetail 不支持！触发失败回调 taskId：{}", taskId);
    Call(fail, std::string("not support"));
}

void BaseSdk::GetRankData(const RankData& rankData, Action1<const std::vector<RankResponseInfo>&>, StringAction fail) {
    Note("GetRankData 不支持！触发失败回调 rankData：{}", AsJson(rankData));
    Call(fail, std::string("no support"));
}

void BaseSdk::UploadUserRankData(const UpScore& upScore, Action, StringAction fail) {
    Note("UploadUserRankData 不支持！触发失败回调 upScore：{}", AsJson(upScore));
    Call(fail, std::string("no support"));
}

void BaseSdk::SetImRankData(const ImRankData& imRankData, Action2<bool, const std::string&> action) {
    Note("SetImRankData 空实现！imRankData：{}", AsJson(imRankData));
    // A single callback takes both outcomes: false with a text that says the call is an empty
    // implementation. ShowImRankList answers in the same form.
    Call(action, false, std::string("SetImRankData 空实现!"));
}

void BaseSdk::ShowImRankList(const ImRankListInfo& imRankListInfo, Action2<bool, const std::string&> action) {
    Note("ShowImRankList 空实现！imRankListInfo：{}", AsJson(imRankListInfo));
    Call(action, false, std::string("ShowImRankList 空实现!"));
}

// --- remote configuration, HTTP, toast and platform documents -------------------------------------

void BaseSdk::RequestRemoteConfig(StringAction complete) {
    Note("RequestRemoteConfig 空实现！返回空配置");
    // There is no failure callback, so a missing configuration arrives through complete as empty
    // text; the callback has to cope with text that holds no JSON.
    Call(complete, std::string());
}

void BaseSdk::HttpPost(const std::string& url, const std::string& data, Action1<const HttpPostSuccessResult&> success,
                       StringAction fail, const HeaderPairs& header, int timeOut) {
    // Masking applies to the log copy alone: the request below gets the unmasked address, body and
    // headers.
    Note("HttpPost url:{} data:{}  header:{}", SdkLogText::MaskUrl(url), SdkLogText::MaskBody(data), SdkLogText::MaskHeaders(header));
    GetVoHttpClient().Post(url, data, std::move(success), std::move(fail), header, timeOut);
}

void BaseSdk::HttpGet(const std::string& url, Action1<const HttpGetSuccessResult&> success, StringAction fail,
                      const HeaderPairs& header, int timeOut) {
    Note("HttpGet url:{} header:{}", SdkLogText::MaskUrl(url), SdkLogText::MaskHeaders(header));
    // The callbacks are moved to the client, which reports the result; timeOut is passed on as
    // given.
    GetVoHttpClient().Get(url, std::move(success), std::move(fail), header, timeOut);
}

// The unnamed bool has no effect in this default. The number returned is the one ToastGUI gives.
int BaseSdk::ShowToast(const std::string& text, bool, float duration) {
    Note("ShowToast text:{} duration:{}", text, duration);
    return ToastGUI::Instance().ShowToast(text, duration);
}

// The callback is not run, so a caller has to manage without the document.
void BaseSdk::GetGameJson(const std::string& matchVersion, StringAction) { Note("GetGameJson 空实现！matchVersion：{}", matchVersion); }

void BaseSdk::GetFeatureWhitelist(Action1<const std::vector<std::string>&>, Action fail) {
    Note("GetFeatureWhitelist 不支持！触发失败回调");
    Call(fail);
}

// --- cloud save and the games account -----------------------------------------------------------

void BaseSdk::CloudArchive_Initialize(Action success, StringAction) {
    // Success here says only that start-up may go on, not that saves work: GetKeys and GetData
    // below fail and SetData only logs. Judge the cloud save by those later answers.
    Note("CloudArchive_Initialize 默认初始化成功！");
    Call(success);
}

void BaseSdk::CloudArchive_GetKeys(Action1<const CloudArchiveGetKeysResult&>, StringAction fail) {
    Note("CloudArchive_GetKeys 不支持！触发失败回调");
    Call(fail, std::string("no support"));
}

void BaseSdk::CloudArchive_GetData(const std::string& key, Action1<const CloudArchiveGetDateResult&>, StringAction fail) {
    Note("CloudArchive_GetData 不支持！触发失败回调 key：{}", key);
    Call(fail, std::string("no support"));
}

void BaseSdk::CloudArchive_SetData(const std::string& key, int64_t version, const std::string& content) {
    // Nothing is stored and no callback exists to say so. The save content is masked in the log;
    // key and version are not.
    Note("CloudArchive_SetData 空实现！key：{} version：{} content：{}", key, version, SdkLogText::MaskBody(content));
}

void BaseSdk::CloudArchive_UploadSync() { Empty("CloudArchive_UploadSync"); }

namespace {
// Builds the refusal shared by the three account calls below. R must be default-constructible with
// code and failMsg members; its other fields keep their defaults. The type cannot be deduced from
// an empty parameter list, so each caller names it.
template <class R>
R NotSignedIn() {
    R result;
    result.code = GooglePlayGameCode::LoginNot;
    result.failMsg = "login no pass";
    return result;
}
}  // namespace

void BaseSdk::LoginGooglePlayGame(Action1<const LoginGooglePlayGameResult&> callback) {
    Note("LoginGooglePlayGame 不支持！login no pass");
    Call(callback, NotSignedIn<LoginGooglePlayGameResult>());
}

void BaseSdk::LoadSnapshot(Action1<const LoadSnapshotResult&> callback) {
    Note("LoadSnapshot 不支持！login no pass");
    // LoginNot tells the caller that no save was read, which is not the same as an account with an
    // empty save.
    Call(callback, NotSignedIn<LoadSnapshotResult>());
}

void BaseSdk::SaveSnapshot(const std::string& data, Action1<const SaveSnapshotResult&> callback) {
    // The save data is masked in the log and then dropped; the callback's LoginNot is how the
    // caller learns that nothing was saved.
    Note("SaveSnapshot 不支持！login no pass data：{}", SdkLogText::MaskBody(data));
    Call(callback, NotSignedIn<SaveSnapshotResult>());
}

// --- leaderboards and achievements ---------------------------------------------------------------

void BaseSdk::SubmitScore(const std::string& leaderboardId, int64_t score) {
    Note("SubmitScore 空实现！leaderboardId：{} score：{}", leaderboardId, score);
}

void BaseSdk::ShowLeaderboard(const std::string& leaderboardId) { Note("ShowLeaderboard 空实现！leaderboardId：{}", leaderboardId); }

void BaseSdk::LoadCurrentPlayerLeaderboardScore(const std::string& leaderboardId, LeaderboardTimeSpan span,
                                                LeaderboardCollection leaderboardCollection,
                                                Action1<const CurrentPlayerLeaderboardScoreLoadResult&>) {
    // The result callback is unnamed and not run, so a screen that waits for the score needs its
    // own way out. LoadTopScores leaves its callback alone too.
    Note("LoadCurrentPlayerLeaderboardScore 空实现！leaderboardId：{} span：{} collection：{}", leaderboardId, int(span),
         int(leaderboardCollection));
}

void BaseSdk::LoadTopScores(const std::string& leaderboardId, LeaderboardTimeSpan span, LeaderboardCollection leaderboardCollection,
                            int maxResults, bool forceReload, Action1<const TopScoresLoadResult&>) {
    Note("LoadTopScores 空实现！leaderboardId：{} span：{} collection：{} maxResults：{} forceReload：{}", leaderboardId, int(span),
         int(leaderboardCollection), maxResults, forceReload);
}

void BaseSdk::ShowAchievements() { Empty("ShowAchievements"); }
void BaseSdk::UnlockAchievement(const std::string& achievementId) { Note("UnlockAchievement 空实现！achievementId：{}", achievementId); }

void BaseSdk::IncrementAchievement(const std::string& achievementId, int incrementValue) {
    Note("IncrementAchievement 空实现！achievementId：{} incrementValue：{}", achievementId, incrementValue);
}

// --- mini-game platform features, privacy and settings ---------------------------------------------

bool BaseSdk::HasMoreGame() { return AnswerFalse("HasMoreGame"); }
void BaseSdk::OpenMoreGame() { Empty("OpenMoreGame"); }
bool BaseSdk::GetSpecialGameSwitch() { return AnswerFalse("GetSpecialGameSwitch"); }
bool BaseSdk::IsEnterFromSidebar() { return AnswerFalse("IsEnterFromSidebar"); }
bool BaseSdk::IsSupportSidebar() { return AnswerFalse("IsSupportSidebar"); }

void BaseSdk::NavigateToSidebar(Action, StringAction fail) {
    Note("NavigateToSidebar 不支持！触发失败回调");
    // Matches IsSupportSidebar above: a caller that skips the query still gets an answer, through
    // fail.
    Call(fail, std::string("not support"));
}

void BaseSdk::ShowPrivacy() { Empty("ShowPrivacy"); }
bool BaseSdk::IsSupportPrivacyBtn() { return AnswerFalse("IsSupportPrivacyBtn"); }
void BaseSdk::OpenWifiSettings() { Empty("OpenWifiSettings"); }
void BaseSdk::OpenPhoneSettings() { Empty("OpenPhoneSettings"); }
void BaseSdk::PhoneVibrate(const std::string& type) { Note("Vibrate 空实现！type：{}", type); }

// --- asset packs and packaged files --------------------------------------------------------------

std::vector<std::string> BaseSdk::GetAAAndroidBundleFiles() {
    // Listing and filtering are split: GetAndroidAssetsFiles supplies the entries and
    // BundleFileNames cuts them to bundle names. With the default listing below, which is empty,
    // the result is empty as well.
    std::vector<std::string> names = BundleFileNames(GetAndroidAssetsFiles("aa/Android"));
    Note("GetAAAndroidBundleFiles result：{}", AsJson(names));
    return names;
}

std::vector<std::string> BaseSdk::GetAndroidAssetsFiles(const std::string& dir) {
    // Off Android there is no asset manager to ask; on Android the channel lists through the
    // activity it holds.
    Note("GetAndroidAssetsFiles 非安卓平台返回空 dir：{}", dir);
    return {};
}

void BaseSdk::RequestAssetDelivery(const std::string& packName, Action2<const std::string&, const std::string&> action) {
    Note("RequestAssetDelivery 空实现！packName：{}", packName);
    // Answers at once with two empty texts instead of leaving the caller waiting for a pack. The
    // callback must not take being called as a sign that the pack is there.
    Call(action, std::string(), std::string());
}

std::string BaseSdk::GetAssetPath(const std::string& packName) {
    Note("GetAssetPath 空实现！packName：{}", packName);
    return "";
}

void BaseSdk::RemovePack(const std::string& packName) { Note("RemovePack 空实现！packName：{}", packName); }
void BaseSdk::CancelPack(const std::string& packName) { Note("CancelPack 空实现！packName：{}", packName); }

// --- push messages, cross promotion and app updates -------------------------------------------------

bool BaseSdk::IsRequirePushPermission() { return AnswerFalse("IsRequirePushPermission"); }
void BaseSdk::OpenPush() { Empty("OpenPush"); }

std::string BaseSdk::GetPushRewardMessage(const std::string& key) {
    Note("GetPushRewardMessage 空实现！key：{}", key);
    return "";
}

std::vector<CrossInfo> BaseSdk::GetCrossList(const std::string& type, int count) {
    Note("GetCrossList 空实现！type：{} count：{}", type, count);
    // An empty list means nothing to promote, so count is an upper wish and not a promise: loop
    // over the list's size.
    return {};
}

void BaseSdk::CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) {
    Note("CrossAction 空实现！action：{} crossInfo：{} sceneId：{}", int(action), AsJson(crossInfo), sceneId);
}

std::string BaseSdk::GetCrossRewardMessage(const std::string& key) {
    Note("GetCrossRewardMessage 空实现！key：{}", key);
    return "";
}

// False keeps a caller that asks first away from StartUpdateNewVersion, which only logs.
bool BaseSdk::IsAvailableNewVersion() { return AnswerFalse("IsAvailableNewVersion"); }
void BaseSdk::StartUpdateNewVersion() { Empty("StartUpdateNewVersion"); }

void BaseSdk::RequestSubscribeMessage(const std::vector<std::string>& tmplIds, Action1<const std::map<std::string, std::string>&>,
                                      Action2<int, const std::string&>) {
    // Neither the success nor the other callback is run; the template identifiers appear only in
    // the log.
    Note("RequestSubscribeMessage 空实现！tmplIds：{}", AsJson(tmplIds));
}

// --- feed direct play and the app's in/out notices ------------------------------------------------

std::optional<FeedDirectPlayInfo> BaseSdk::GetLaunchInfoForFeedDirectPlay() {
    Note("GetLaunchInfoForFeedDirectPlay 空实现！返回null");
    // nullopt and not a blank FeedDirectPlayInfo, so the caller can tell that no launch
    // information exists.
    return std::nullopt;
}

void BaseSdk::ReportGameReadyForFeedDirectPlay(int64_t costTimeMs) {
    Note("ReportGameReadyForFeedDirectPlay 空实现！costTimeMs：{}", costTimeMs);
}

void BaseSdk::CheckSubscribeStatusForFeedDirectPlay(GameScene scene, bool isAllScene, Action1<bool>, Action2<int, const std::string&>) {
    // Neither callback runs, so the subscription state stays unknown to the caller, which is not
    // the same as "not subscribed". The request and store calls below are silent in the same way.
    Note("CheckSubscribeStatusForFeedDirectPlay 空实现！scene：{} isAllScene：{}", int(scene), isAllScene);
}

void BaseSdk::RequestSubscribeForFeedDirectPlay(GameScene scene, const std::vector<std::string>& contentIds, bool isAllScene,
                                                Action1<bool>, Action2<int, const std::string&>) {
    Note("RequestSubscribeForFeedDirectPlay 空实现！scene：{} contentIds：{} isAllScene：{}", int(scene), AsJson(contentIds),
         isAllScene);
}

void BaseSdk::StoreFeedDataForFeedDirectPlay(GameScene scene, const std::string& contentId, int status, const std::string& rightValue,
                                             const std::string& operatorType, const std::string& leftValue, const std::string& extra,
                                             Action, Action2<int, const std::string&>) {
    Note("StoreFeedDataForFeedDirectPlay 空实现！scene：{} contentId：{} status：{} rightValue：{} operatorType：{} leftValue：{} extra：{}",
         int(scene), contentId, status, rightValue, operatorType, leftValue, extra);
}

// The callback is not kept, so no in or out notice arrives through this default.
void BaseSdk::SetInOutCallback(StringAction) { Empty("SetInOutCallback"); }

}  // namespace Vorlix
