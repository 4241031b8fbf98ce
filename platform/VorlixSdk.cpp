/*
 * Gives the game a single object for adverts, payments, analytics, sharing, HTTP and cloud saves,
 * and forwards the work to the channel object held in sdk. The first Instance call creates the
 * component and runs Init, which settles the save server and debug logging before BuildSdkInstance
 * picks the channel class. If that fails, sdk stays null and the facade still answers: some calls
 * do nothing or return a default, some use a local fallback, and others go through Bound to a
 * neutral DemoSdk. Cloud archive calls first choose between the local server and the channel. Some
 * advert callbacks are also kept in members, so that results reported to the facade can reach the
 * game.
 */
#include "platform/VorlixSdk.h"

#include "platform/ActionHandler.h"
#include "platform/AppConfig.h"
#include "platform/BaskSdkListener.h"
#include "platform/CommonTool.h"
#include "platform/DemoSdk.h"
#include "platform/HttpApi.h"
#include "platform/LocalHostCloudArchiveServer.h"
#include "platform/PlatformRegistry.h"
#include "platform/SdkDevice.h"
#include "platform/SdkLogText.h"
#include "platform/SimpleWXGameClubBtn.h"
#include "platform/ToastGUI.h"
#include "platform/VoHttpClient.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/SystemInfo.h"

#include <fmt/format.h>

#include <filesystem>
#include <mutex>

namespace Vorlix {

namespace {

constexpr const char* kTag = "Vorlix";

// Guards only the creation step in Instance. A std::mutex is not recursive, so code that runs
// while it is held must not call Instance before the new facade is stored.
std::mutex creationLock;

// The reference lives inside a function so that it is built on first use, whatever order the
// program's other static objects start in.
eng::Ref<VorlixSdk>& Stored() {
    static eng::Ref<VorlixSdk> instance;
    return instance;
}

// Callbacks from the game are optional: an empty one is skipped here, so the places that report a
// result need no check of their own.
template <class F, class... A>
void Call(const F& callback, A&&... a) {
    if (callback) callback(std::forward<A>(a)...);
}

// WrongType means the class was found but cannot serve as the wanted interface; any other failure
// is reported as a class that was not found. BuildSdkInstance puts the returned text into its
// error lines.
std::string ClassError(const std::string& className, const char* wanted, eng::ClassRegistry::Failure failure) {
    if (failure == eng::ClassRegistry::Failure::WrongType) return className + " 不可转为 " + wanted + ",请检查是否引入" + className;
    return "找不到类 " + className + ",请检查是否引入" + className;
}

}  // namespace

VorlixSdk::VorlixSdk() = default;
VorlixSdk::~VorlixSdk() = default;

// --- life cycle and infrastructure --------------------------------------------------------------

const std::map<AppChannel, VorlixSdk::SDKBindingItem>& VorlixSdk::SdkBindings() {
    // Only editions whose channel class this program contains have a row.
    static const std::map<AppChannel, SDKBindingItem> bindings = {
        {AppChannel::GooglePlay, {"Vorlix.QarnGoogleSdk", false, "g2"}},
    };
    // The flag in a row is IsSupportCloudArchive. It is false in the only row and channels without
    // a row count as unsupported, so with this table the CloudArchive calls go to the local server
    // on all channels.
    return bindings;
}

// The first check takes no lock, which keeps the usual call cheap; only callers that find nothing
// stored go on to the lock.
VorlixSdk& VorlixSdk::Instance() {
    if (VorlixSdk* existing = Stored().Get()) return *existing;
    VorlixSdk* created = nullptr;
    {
        std::lock_guard lock(creationLock);
        // Checked again under the lock: a thread that waited while another one created the facade
        // must return that facade and not add a second GameObject.
        if (VorlixSdk* existing = Stored().Get()) return *existing;
        eng::GameObject* object = eng::GameObject::Create("VorlixSdk");
        created = object->AddComponent<VorlixSdk>();
        // Published before Init, and Init runs outside the lock: whatever Init reaches may ask for
        // the facade again and gets this one.
        Stored() = created;
    }
    // Only the caller that created the component gets here, so Init runs once for each facade
    // created.
    created->Init();
    return *created;
}

bool VorlixSdk::HasInstance() { return Stored().Get() != nullptr; }

// Clears the stored reference, after which HasInstance is false and the next Instance call creates
// a new component and runs Init again.
void VorlixSdk::SetInstanceNull() { Stored().Reset(); }

AppChannel VorlixSdk::Channel() { return AppConfig::CHANNEL(); }

// The number is cast to AppChannel without a range check; a value with no row in SdkBindings ends
// up on DemoSdk. The channel class is chosen once, during Init, so an override must be set before
// the first Instance call to affect it, while GetVersionCode and the cloud archive calls ask for
// the channel each time.
void VorlixSdk::SetChannelOverride(std::optional<int> channel) {
    AppConfig::SetChannelOverride(channel ? std::optional<AppChannel>(AppChannel(*channel)) : std::nullopt);
}

// The text is passed as an argument and not as the format string, so braces in JSON or URLs are
// printed as they are.
void VorlixSdk::Log(const std::string& content) {
    if (LOG_MODE) eng::Log::Info(kTag, "[VORLIX_KELDA] {}", content);
}

// A channel without a row counts as having no cloud archive, in line with BuildSdkInstance, which
// gives such a channel the DemoSdk.
bool VorlixSdk::UseLocalHostCloudArchiveServer() const {
    auto row = SdkBindings().find(Channel());
    return row == SdkBindings().end() || !row->second.IsSupportCloudArchive;
}

// Unlike LocalCloud this only looks: it returns null as long as no server has been stored and does
// not fetch one.
LocalHostCloudArchiveServer* VorlixSdk::LocalCloudServer() const { return localHostCloudArchiveServer.Get(); }

// The order matters. The object is first kept across scene loads, the local archive server is
// started before a channel exists, and debug mode is settled before BuildSdkInstance so that the
// Log messages written during binding can already appear.
void VorlixSdk::Init() {
    eng::Engine::Current().Scenes().DontDestroyOnLoad(&gameObject());
    if (UseLocalHostCloudArchiveServer()) {
        Log(fmt::format("[VorlixSdk] 渠道：{} 不支持云存档功能改用本地云存档服务器", EnumName(Channel())));
        LocalHostCloudArchiveServer& server = LocalHostCloudArchiveServer::Instance();
        localHostCloudArchiveServer = &server;
        server.StartServer(30);
    }
    eng::Log::Info(kTag, "[VorlixSdk] Channel:{}", EnumName(Channel()));
    TryOpenDebugMode();
    BuildSdkInstance();
}

bool VorlixSdk::DebugMarkerFound(bool onAndroid, const std::filesystem::path& dataFolder) {
    // Elsewhere nothing happens: a desktop data folder is the user's to fill. On Android only the
    // app's own folder counts: a marker in a shared folder above it is outside input and must not
    // switch on verbose logging.
    if (!onAndroid) return false;
    // With an error code the file check reports a missing or unreadable path as false and does not
    // throw, so start-up goes on. A folder that bears the marker's name does not count either.
    std::error_code ec;
    return std::filesystem::is_regular_file(dataFolder / kDebugMarkerFile, ec);
}

// The platform and the folder are handed to DebugMarkerFound as arguments, so the rule itself
// depends on nothing but its inputs. Without a marker LOG_MODE keeps the value it had; it is not
// switched off here.
void VorlixSdk::TryOpenDebugMode() {
    if (!DebugMarkerFound(SdkDevice::IsAndroid(), eng::SystemInfo::DataFolder())) return;
    eng::Log::Info(kTag, "发现vorlixsdk_debug.bin or vorlixsdk_debug.txt 开启动态调试模式");
    LOG_MODE = true;
}

// Ends in one of three states: DemoSdk bound for a channel without a row, the class named in the
// row bound, or sdk left null after a logged error. In the last state the methods that test sdk
// use their fallbacks and the others go through Bound.
void VorlixSdk::BuildSdkInstance() {
    eng::ClassRegistry& registry = eng::ClassRegistry::Global();
    // Must come before the Create calls below, which look classes up by name in this registry.
    RegisterPlatformClasses(registry, /*replace=*/false);
    AppChannel channel = Channel();
    auto row = SdkBindings().find(channel);
    // A channel without a row still gets a bound sdk, so the null checks in the forwarding methods
    // pass. No pay or gift receiver is looked up on this path.
    if (row == SdkBindings().end()) {
        eng::Log::Error(kTag, "未绑定SDK Class Channel:{} 采用默认实现：DemoSdk", EnumName(channel));
        sdk = std::make_unique<DemoSdk>();
        sdk->OnCreate(sdkListener);
        return;
    }
    eng::ClassRegistry::Failure failure{};
    // The two receivers are created before the channel because the listener needs both. If either
    // is missing the method returns early, and a channel that could not report a purchase or a
    // gift is never created.
    std::unique_ptr<IOnPayResult> pay = registry.Create<IOnPayResult>(PAY_RESULT_CLASS_NAME, &failure);
    if (!pay) {
        eng::Log::Error(kTag, "[VORLIX_KELDA_TOOL] {}; no channel is bound", ClassError(PAY_RESULT_CLASS_NAME, "IOnPayResult", failure));
        return;
    }
    std::unique_ptr<IOnGiftResult> gift = registry.Create<IOnGiftResult>(GIFT_RESULT_CLASS_NAME, &failure);
    if (!gift) {
        eng::Log::Error(kTag, "[VORLIX_KELDA_TOOL] {}; no channel is bound", ClassError(GIFT_RESULT_CLASS_NAME, "IOnGiftResult", failure));
        return;
    }
    // Ownership of both receivers moves into the listener, so pay and gift are empty from here on.
    sdkListener = std::make_shared<BaskSdkListener>(std::move(pay), std::move(gift));
    const std::string& className = row->second.ClassFullName;
    eng::Log::Info(kTag, "[VORLIX_KELDA_TOOL] 构建sdk实例 {}", className);
    sdk = registry.Create<BaseSdk>(className, &failure);
    if (!sdk) {
        eng::Log::Error(kTag, "[VORLIX_KELDA_TOOL] {}; no channel is bound", ClassError(className, "BaseSdk", failure));
        return;
    }
    // Called last, when sdk is already set, so a channel that calls back into the facade from
    // OnCreate finds itself bound.
    sdk->OnCreate(sdkListener);
}

BaseSdk& VorlixSdk::Bound() {
    if (sdk) return *sdk;
    if (!neutral) {
        eng::Log::Error(kTag, "[VorlixSdk] no channel is bound; channel operations get the default answers");
        neutral = std::make_unique<DemoSdk>();
    }
    return *neutral;
}

// Used for requests made while no channel is bound. The client is created at the first such
// request, and again if the stored reference reads null, so a facade with a channel may never
// create one.
VoHttpClient& VorlixSdk::OwnHttpClient() {
    if (VoHttpClient* client = httpClient.Get()) return *client;
    VoHttpClient* client = VoHttpClient::CreateInstance();
    httpClient = client;
    return *client;
}

// Usually returns the server that Init stored. If none is stored, for example because the channel
// was overridden after Init, it fetches the server's single instance and remembers it.
LocalHostCloudArchiveServer& VorlixSdk::LocalCloud() {
    if (LocalHostCloudArchiveServer* server = localHostCloudArchiveServer.Get()) return *server;
    LocalHostCloudArchiveServer& server = LocalHostCloudArchiveServer::Instance();
    localHostCloudArchiveServer = &server;
    return server;
}

// Joins version, build time, channel abbreviation and build type. With version 1.4, build time B7,
// the GooglePlay row and build type Release the result is 1.4.B7_g2_release; a channel without a
// row gives unknown in place of g2.
std::string VorlixSdk::GetVersionCode() {
    auto row = SdkBindings().find(Channel());
    std::string abbreviation = row == SdkBindings().end() ? "unknown" : row->second.Abbreviation;
    std::string buildType = EnumName(AppConfig::BUILD_TYPE());
    // Shifts only the letters A to Z, for example R to r, and leaves other characters alone. Plain
    // arithmetic keeps the result independent of the device's locale.
    for (char& c : buildType)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    std::string code = AppConfig::VERSION() + "." + AppConfig::BUILD_DATE_TIME() + "_" + abbreviation + "_" + buildType;
    Log("[SDK调用成功] GetVersionCode result：" + code);
    return code;
}

// Both parameters are taken by value so that they live in the coroutine's own frame. A reference
// would dangle, because WaitTo and StartDelayedCallback return long before the wait is over.
eng::Routine VorlixSdk::WaitThenCall(float seconds, Action callback) {
    co_await eng::WaitSeconds(seconds);
    if (callback) callback();
}

// An empty callback is accepted: the routine then waits and does nothing. StartDelayedCallback
// differs in that it logs the empty callback and starts no routine.
void VorlixSdk::WaitTo(float time, Action callback) { StartRoutine(WaitThenCall(time, std::move(callback))); }

void VorlixSdk::StartDelayedCallback(float delay, Action callback) {
    if (!callback) {
        Log("Callback is null. No action will be executed.");
        return;
    }
    StartRoutine(WaitThenCall(delay, std::move(callback)));
}

// The callback stored by the latest ShowVideo runs first, then the subscribers of the event. The
// callback stays stored until the next ShowVideo replaces it.
void VorlixSdk::InvokeVideoSuccess() {
    Call(videoSuccess);
    if (OnVideoRewardSuccessEvent.HasHandlers()) OnVideoRewardSuccessEvent.Invoke();
}

void VorlixSdk::InvokeVideoFail() { Call(videoFail); }

// One entry for a result given as a flag. Success takes the full path with the event; failure
// reaches only the stored callback, as there is no event for it.
void VorlixSdk::OnRewardVideoCallBack(bool success) {
    if (success)
        InvokeVideoSuccess();
    else
        Call(videoFail);
}

// Of the extra codes only IntersOnClose has an effect: it runs the close callback stored by the
// last ShowInters or ShowInterstitial. Other codes and the message text are ignored.
void VorlixSdk::OnExtraCallBack(CallBackCode code, const std::string&) {
    if (code == CallBackCode::IntersOnClose) Call(intersClose);
}

void VorlixSdk::InvokeIOSPauseEvent(bool isPause) { OnIOSPauseGameEvent.Invoke(isPause); }
void VorlixSdk::InvokeOnCloudArchiveSyncBegin() { OnCloudArchiveSyncBeginEvent.Invoke(); }
void VorlixSdk::InvokeOnCloudArchiveSyncEnd() { OnCloudArchiveSyncEndEvent.Invoke(); }

// --- life cycle and sign-in -------------------------------------------------------------------

void VorlixSdk::InitSdk(Action success, Action fail) {
    // With no channel bound the call ends here and neither success nor fail runs, so a caller must
    // not wait for an answer. The two login methods behave the same way.
    if (sdk) sdk->InitSdk(std::move(success), std::move(fail));
}

void VorlixSdk::LoginGoogle(Action2<const std::string&, const std::string&> success, Action fail) {
    if (sdk) sdk->LoginGoogle(std::move(success), std::move(fail));
}

void VorlixSdk::Login(Action success, Action fail) {
    if (sdk) sdk->Login(std::move(success), std::move(fail));
}

// --- adverts ----------------------------------------------------------------------------------

void VorlixSdk::ShowVideo(const std::string& sceneName, Action success, Action fail) {
    if (!sdk) return;
    // Copies are stored before the originals are moved into the channel call. The order is needed
    // because a channel may report its result before ShowVideo returns, through
    // InvokeVideoSuccess, InvokeVideoFail or OnRewardVideoCallBack, and these read the members.
    videoSuccess = success;
    videoFail = fail;
    sdk->ShowVideo(sceneName, std::move(success), std::move(fail));
}

bool VorlixSdk::GetVideoFlag() { return sdk && sdk->HasVideo(); }

// Gives the same answer as GetVideoFlag but first writes a notice that the name is outdated. The
// notice does not depend on LOG_MODE, so frequent polling through this name fills the log.
bool VorlixSdk::HasVideo() {
    eng::Log::Info(kTag, "[SDK调用成功] HasVideo 已过时 请改用 GetVideoFlag");
    return GetVideoFlag();
}

bool VorlixSdk::IsClickTriggerVideo() { return sdk && sdk->IsClickTriggerVideo(); }

bool VorlixSdk::GetIntersFlag() { return sdk && sdk->HasInters(); }

bool VorlixSdk::HasInters() {
    eng::Log::Info(kTag, "[SDK调用成功] HasInters 已过时 请改用 GetIntersFlag");
    return GetIntersFlag();
}

void VorlixSdk::ShowInters(const std::string& sceneName, Action onClose) {
    if (!sdk) return;
    // This form has no show callback, so one left over from an earlier ShowInterstitial is cleared
    // and cannot be taken for part of this advert.
    interOnShow = nullptr;
    intersClose = onClose;
    sdk->ShowInters(sceneName, std::move(onClose));
}

void VorlixSdk::ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) {
    if (!sdk) return;
    // As in ShowVideo, both callbacks are copied into members before the channel takes the
    // originals; intersClose is what OnExtraCallBack runs later.
    interOnShow = onShow;
    intersClose = onClose;
    sdk->ShowInterstitial(sceneName, std::move(onShow), std::move(onClose));
}

void VorlixSdk::ShowBanner(BannerType bannerType) {
    if (sdk) sdk->ShowBanner(bannerType);
}

void VorlixSdk::HideBanner() {
    if (sdk) sdk->HideBanner();
}

bool VorlixSdk::GetNativeFlag() { return sdk && sdk->HasNative(); }

void VorlixSdk::ShowNativeAd(const std::string& scene, Action onClose) {
    if (!sdk) return;
    // An empty callback selects the overload without one, so the channel can tell a caller who
    // does not care about closing from one who does.
    if (onClose)
        sdk->ShowNativeAd(scene, std::move(onClose));
    else
        sdk->ShowNativeAd(scene);
}

void VorlixSdk::HideNative() {
    if (sdk) sdk->HideNative();
}

bool VorlixSdk::GetBigNativeFlag() { return sdk && sdk->HasBigNative(); }

bool VorlixSdk::HasBigNative() {
    eng::Log::Info(kTag, "[SDK调用成功] HasBigNative 已过时,请改用GetBigNativeFlag");
    return GetBigNativeFlag();
}

// Callers that give no scene are passed on under the scene name unknown, so the channel still gets
// a non-empty name.
void VorlixSdk::ShowBigNative() { ShowBigNative("unknown"); }

void VorlixSdk::ShowBigNative(const std::string& scene) {
    if (sdk) sdk->ShowBigNative(scene);
}

void VorlixSdk::HideBigNative() {
    if (sdk) sdk->HideBigNative();
}

void VorlixSdk::ShowFloatIconAd(float posX, float posY) {
    if (sdk) sdk->ShowFloatIconAd(posX, posY);
}

void VorlixSdk::HideFloatIcon() {
    if (sdk) sdk->HideFloatIcon();
}

// False both when the channel has no such advert ready and when nothing is bound. The other advert
// flags that test sdk follow the same rule, so a game that checks the flag first does not ask for
// an advert nobody can show.
bool VorlixSdk::GetTemplateAdFlag() { return sdk && sdk->GetTemplateAdFlag(); }

void VorlixSdk::ShowTemplateAd(const std::string& scene) {
    if (sdk) sdk->ShowTemplateAd(scene);
}

void VorlixSdk::HideTemplateAd() {
    if (sdk) sdk->HideTemplateAd();
}

bool VorlixSdk::GetNativeIconFlag() { return sdk && sdk->GetNativeIconFlag(); }

void VorlixSdk::ShowNativeIcon(const std::string& scene, float spx, float spy) {
    if (sdk) sdk->ShowNativeIcon(scene, spx, spy);
}

void VorlixSdk::HideNativeIcon() {
    if (sdk) sdk->HideNativeIcon();
}

bool VorlixSdk::GetNativeIcon2Flag() { return sdk && sdk->GetNativeIcon2Flag(); }

void VorlixSdk::ShowNativeIcon2(const std::string& scene, float spx, float spy) {
    if (sdk) sdk->ShowNativeIcon2(scene, spx, spy);
}

void VorlixSdk::HideNativeIcon2() {
    if (sdk) sdk->HideNativeIcon2();
}

bool VorlixSdk::GetBlockFlag() { return sdk && sdk->GetBlockFlag(); }

void VorlixSdk::ShowBlock(const std::string& scene) {
    if (sdk) sdk->ShowBlock(scene);
}

void VorlixSdk::HideBlock() {
    if (sdk) sdk->HideBlock();
}

bool VorlixSdk::GetPatchAdFlag() { return sdk && sdk->GetPatchAdFlag(); }

void VorlixSdk::ShowPatchAd(const std::string& scene, PatchAdType type, float x, float y, float width, float height) {
    if (sdk) sdk->ShowPatchAd(scene, type, x, y, width, height);
}

void VorlixSdk::HidePatchAd() {
    if (sdk) sdk->HidePatchAd();
}

// Unlike ShowVideo this goes through Bound, so without a channel the callbacks are handed to the
// neutral DemoSdk and not dropped here. They are not copied into members either, so
// InvokeVideoSuccess and InvokeVideoFail do not reach them.
void VorlixSdk::ShowRewardInters(const std::string& sceneName, Action success, Action fail) {
    Bound().ShowRewardInters(sceneName, std::move(success), std::move(fail));
}

bool VorlixSdk::GetRewardIntersFlag() { return Bound().HasRewardInters(); }
bool VorlixSdk::HasRewardInters() { return Bound().HasRewardInters(); }

// --- exit, review and store page ----------------------------------------------------------------

bool VorlixSdk::IsSupportExitRetention() { return sdk && sdk->IsSupportExitRetention(); }

void VorlixSdk::PopUpExitRetention() {
    if (sdk) sdk->PopUpExitRetention();
}

bool VorlixSdk::HasExit() { return sdk && sdk->HasExit(); }

void VorlixSdk::Exit() {
    if (sdk) sdk->Exit();
}

// Unbound, the answer is ChannelName::Unknown, which callers should expect beside the real
// channels.
ChannelName VorlixSdk::GetChannelName() { return sdk ? sdk->GetChannelName() : ChannelName::Unknown; }
bool VorlixSdk::HasGameCounsel() { return sdk && sdk->HasGameCounsel(); }

void VorlixSdk::OpenReview() {
    if (sdk) sdk->OpenReview();
}

void VorlixSdk::OpenNativeReview() {
    if (sdk) sdk->OpenNativeReview();
}

void VorlixSdk::OpenStore(const std::string& pkm) {
    if (sdk) sdk->OpenStore(pkm);
}

// --- device information ---------------------------------------------------------------------

std::string VorlixSdk::GetNetWorkCountryIso() { return sdk ? sdk->GetNetWorkCountryIso().value_or("") : ""; }
DeviceType VorlixSdk::GetDeviceType() { return sdk ? sdk->GetDeviceType() : DeviceType::UnKnown; }
NetworkType VorlixSdk::GetNetworkType() { return sdk ? sdk->GetNetworkType() : NetworkType::UnKnown; }

// Falls back to the device's own id only when the channel gives no value at all. An empty string
// from the channel counts as a value and is returned as it is.
std::string VorlixSdk::GetSDKUserID() {
    NullableText id = sdk ? sdk->GetSDKUserID() : std::nullopt;
    return id ? *id : SdkDevice::UniqueId();
}

std::string VorlixSdk::GetSdkUID() {
    NullableText id = sdk ? sdk->GetSdkUID() : std::nullopt;
    return id ? *id : SdkDevice::UniqueId();
}

// Unlike the id methods, a missing value is passed on as nullopt, because no local substitute for
// a picture address exists.
NullableText VorlixSdk::GetSDKUserPicUrl() { return sdk ? sdk->GetSDKUserPicUrl() : std::nullopt; }

std::string VorlixSdk::GetDeviceUniqueID() {
    NullableText id = sdk ? sdk->GetDeviceUniqueID() : std::nullopt;
    return id ? *id : SdkDevice::UniqueId();
}

eng::Vec2 VorlixSdk::GetMiniGameScreenSize() { return sdk ? sdk->GetMiniGameScreenSize() : SdkDevice::ScreenSize(); }
bool VorlixSdk::IsSeaApp() { return sdk ? sdk->IsSeaApp() : CommonTool::IsSeaApp(); }

// Works without a channel too: the request then goes straight to HttpApi with the same callbacks.
void VorlixSdk::GetNTP(Action1<int64_t> success, StringAction fail) {
    if (sdk)
        sdk->GetNTP(std::move(success), std::move(fail));
    else
        HttpApi::GetNTP(std::move(success), std::move(fail));
}

void VorlixSdk::GetIp(StringAction success, StringAction fail) {
    if (sdk) {
        sdk->GetIp(std::move(success), std::move(fail));
        return;
    }
    HttpApi::GetIp([success = std::move(success)](const std::string& ip) { Call(success, ip.empty() ? std::string("127.0.0.1") : ip); },
                   std::move(fail));
}

bool VorlixSdk::IsEURegion() { return sdk && sdk->IsEURegion(); }

// Without a channel only the id is filled in, under both spellings GAID and gaid, so readers of
// either field see the same value. The remaining fields keep their defaults.
DeviceInfo VorlixSdk::GetDeviceInfo() {
    if (sdk) return sdk->GetDeviceInfo();
    DeviceInfo info;
    info.GAID = SdkDevice::UniqueId();
    info.gaid = info.GAID;
    return info;
}

ScreenRect VorlixSdk::GetSafeArea() { return Bound().GetSafeArea(); }

// --- screen recording -------------------------------------------------------------------------

bool VorlixSdk::CanRecord() { return sdk && sdk->CanRecord(); }
bool VorlixSdk::StartRecord() { return sdk && sdk->StartRecord(); }
// Answers true without a channel, while StartRecord answers false: nothing can be recording then,
// so the stop counts as done.
bool VorlixSdk::StopRecord() { return sdk ? sdk->StopRecord() : true; }
float VorlixSdk::GetRecordDuration() { return sdk ? sdk->GetRecordDuration() : 0.0f; }
bool VorlixSdk::CanShareRecord() { return sdk && sdk->CanShareRecord(); }

void VorlixSdk::ShareRecord(Action success, StringAction fail, Action cancel, const std::string& title,
                            const std::vector<std::string>& topics) {
    if (sdk) sdk->ShareRecord(std::move(success), std::move(fail), std::move(cancel), title, topics);
}

void VorlixSdk::ClearRecord() {
    if (sdk) sdk->ClearRecord();
}

// --- customer service, shortcuts and common-use entries ---------------------------------------------

void VorlixSdk::OpenCustomerServiceConversation(Action success, Action fail) {
    // Without a channel fail is called at once, unlike CreateShortcut and AddCommonUse, which then
    // run no callback. OpenCustomerService follows the same rule as this method.
    if (sdk)
        sdk->OpenCustomerServiceConversation(std::move(success), std::move(fail));
    else
        Call(fail);
}

bool VorlixSdk::HasCustomerServiceConversation() { return sdk && sdk->HasCustomerServiceConversation(); }

void VorlixSdk::OpenCustomerService(Action success, Action fail) {
    if (sdk)
        sdk->OpenCustomerService(std::move(success), std::move(fail));
    else
        Call(fail);
}

bool VorlixSdk::HasCustomerService() { return sdk && sdk->HasCustomerService(); }
bool VorlixSdk::IsSupportShortcut() { return sdk && sdk->IsSupportShortcut(); }

void VorlixSdk::CreateShortcut(Action success, Action fail) {
    if (sdk) sdk->CreateShortcut(std::move(success), std::move(fail));
}

bool VorlixSdk::IsSupportCommonUse() { return sdk && sdk->IsSupportCommonUse(); }

void VorlixSdk::AddCommonUse(Action success, Action fail) {
    if (sdk) sdk->AddCommonUse(std::move(success), std::move(fail));
}

// --- purchases and subscriptions ----------------------------------------------------------------

void VorlixSdk::Pay(int price, const std::string& productId, const std::string& productName, const std::string& productDesc,
                    const std::optional<std::string>& offerToken) {
    if (!sdk) return;
    // A missing token and an empty one both mean that no offer was chosen, and both select the
    // overload without a token. The channel therefore gets the longer call only with a non-empty
    // token.
    if (!offerToken || offerToken->empty())
        sdk->Pay(price, productId, productName, productDesc);
    else
        sdk->Pay(price, productId, productName, productDesc, *offerToken);
}

// Without a channel this fails with a reason, so a restore button in the game gets an answer and
// does not wait.
void VorlixSdk::RestoreCompletedPayInfo(Action success, StringAction fail) {
    if (sdk)
        sdk->RestoreCompletedPayInfo(std::move(success), std::move(fail));
    else
        Call(fail, std::string("no support"));
}

void VorlixSdk::RequestProductInfo(RequestProductInfoResult complete) {
    // Without a channel the answer is success with an empty list, not an error. Callers must
    // therefore treat an empty list as a normal result; RequestSubscribeStates works the same way.
    if (sdk)
        sdk->RequestProductInfo(std::move(complete));
    else
        Call(complete, true, std::vector<ProductInfo>{});
}

void VorlixSdk::RequestSubscribeStates(RequestSubscribeStatesResult complete, bool requestNew) {
    if (sdk)
        sdk->RequestSubscribeStates(std::move(complete), requestNew);
    else
        Call(complete, true, std::vector<SubscribeState>{});
}

void VorlixSdk::Gift(const std::string& giftCode) {
    if (sdk) sdk->Gift(giftCode);
}

bool VorlixSdk::CanGift() { return sdk && sdk->CanGift(); }

void VorlixSdk::GetSubsidyInfo(Action1<const SubsidyInfoResult&> success, StringAction fail) {
    Bound().GetSubsidyInfo(std::move(success), std::move(fail));
}

void VorlixSdk::SkipSubscribePage() {
    // Returns before the log line, so that the message about a successful call is written only
    // when there is a channel to receive it.
    if (!sdk) return;
    Log("[SDK调用成功] SkipSubscribePage");
    sdk->SkipSubscribePage();
}

// --- analytics --------------------------------------------------------------------------------

void VorlixSdk::Track(const std::string& eventName, const std::string& field, const KVValue& value, EventLevel level) {
    KVItems items;
    // A null value is replaced by the integer 1, so the event still carries its field: event start
    // with field count and a null value is sent as count = 1.
    items.Set(field, KVValueIsNull(value) ? KVValue(int32_t(1)) : value);
    if (sdk) sdk->Track(eventName, items, level);
}

void VorlixSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
    if (sdk) sdk->Track(eventName, items, level);
}

void VorlixSdk::DotEvent(const std::string& eventName, const std::string& field, const std::string& value, EventLevel level) {
    Track(eventName, field, KVValue(value), level);
}

// The cast to int32_t fixes the integer type stored in the KVValue. The three DotEvent forms
// differ only in that stored type, and all end in the Track form for a single field.
void VorlixSdk::DotEvent(const std::string& eventName, const std::string& field, int value, EventLevel level) {
    Track(eventName, field, KVValue(int32_t(value)), level);
}

void VorlixSdk::DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level) {
    Track(eventName, field, KVValue(value), level);
}

void VorlixSdk::DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const std::vector<KVValue>& keyValues) {
    if (sdk) sdk->Track(eventName, ObjectsToKvItems(keyValues), level);
}

void VorlixSdk::DoEventMultiple(const std::string& eventName, const std::vector<KVValue>& keyValues) {
    if (sdk) sdk->Track(eventName, ObjectsToKvItems(keyValues), EventLevel::Level_0);
}

void VorlixSdk::DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
    if (sdk) sdk->Track(eventName, items, level);
}

// The other user property methods all end here, so the UserPropertyIsEnable switch is tested in
// this one place. A new variant should call this method and not the channel, or the switch would
// not cover it.
void VorlixSdk::TrackUserProperty(const KVItems& items) {
    if (!UserPropertyIsEnable) {
        Log("[VorlixSdk] 用户属性开关已关闭，略过上报");
        return;
    }
    if (sdk) sdk->TrackUserProperty(items);
}

// Unlike the Track form for a single field, a null value is passed on as it is and not replaced by
// 1.
void VorlixSdk::TrackUserProperty(const std::string& property, const KVValue& value) { TrackUserProperty(KVItems{{property, value}}); }

void VorlixSdk::SetUserProperty(const KVItems& items) { TrackUserProperty(items); }

void VorlixSdk::SetUserProperty(const std::vector<KVValue>& data) { TrackUserProperty(ObjectsToKvItems(data)); }

void VorlixSdk::TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level) {
    if (sdk) sdk->TrackSpecial(eventName, items, level);
}

// Reads a flat list as key, value, key, value. The list level, 3, null, 5, mode, hard, tail gives
// level = 3 and mode = hard: the pair with the null key is skipped, and tail is dropped because no
// value follows it.
KVItems VorlixSdk::ObjectsToKvItems(const std::vector<KVValue>& keyValues) {
    KVItems items;
    // Written as i + 1 < size() because the size is unsigned: size() - 1 would wrap to a huge
    // number on an empty list and the loop would read past its end.
    for (size_t i = 0; i + 1 < keyValues.size(); i += 2) {
        if (KVValueIsNull(keyValues[i])) continue;
        std::string key = KVValueText(keyValues[i]);
        // Only keys are filtered. A null value under a valid key is kept and left to the receiver.
        if (key.empty()) continue;
        items.Set(std::move(key), keyValues[i + 1]);
    }
    return items;
}

// --- sharing, clubs and rankings --------------------------------------------------------------

void VorlixSdk::Share(Action success, Action2<int, const std::string&> fail) {
    if (sdk) sdk->Share(nullptr, std::move(success), std::move(fail));
}

void VorlixSdk::ShareApp(const std::string& title, const std::string& imageUrl, Action success) {
    // This form takes no image id, so an empty one is passed; the variants below let the caller
    // supply it.
    if (sdk) sdk->ShareApp(title, imageUrl, "", std::move(success));
}

void VorlixSdk::SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
    if (sdk) sdk->SetShareStyle(title, imageUrl, imageUrlId);
}

void VorlixSdk::ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                  const std::string& query, Action success) {
    if (sdk) sdk->ShareAppWithQuery(title, imageUrl, imageUrlId, query, std::move(success));
}

void VorlixSdk::ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                 const std::string& taskId, const std::string& ext, Action success) {
    if (sdk) sdk->ShareAppWithTask(title, imageUrl, imageUrlId, taskId, ext, std::move(success));
}

std::unique_ptr<IWXGameClubBtn> VorlixSdk::CreateWXGameClubButton(int left, int top, int width, int height,
                                                                  const std::string& imageUrl) {
    std::unique_ptr<IWXGameClubBtn> button = sdk ? sdk->CreateWXGameClubButton(left, top, width, height, imageUrl) : nullptr;
    // Covers two cases at once, no channel and a channel that returned null. The caller therefore
    // always owns a real button object and needs no null test.
    return button ? std::move(button) : std::make_unique<SimpleWXGameClubBtn>();
}

void VorlixSdk::GetWxGameClubData(const std::vector<std::pair<int64_t, std::string>>& dataTypeList,
                                  Action1<const std::optional<std::vector<GameClubDataByType>>&> success, StringAction fail) {
    if (sdk)
        sdk->GetWxGameClubData(dataTypeList, std::move(success), std::move(fail));
    else
        Call(fail, std::string("no support"));
}

// Requests one data type and reports the value of the first item that carries it. Asked for type
// 4, a reply with items (1, 900) and (4, 12) leads to success with 12. The callbacks are copied
// into the lambdas because the answer may arrive after this method has returned, and fail is
// needed in both.
void VorlixSdk::PickClubData(int64_t dataType, Action1<int64_t> success, StringAction fail) {
    GetWxGameClubData(
        {{dataType, ""}},
        [dataType, success, fail](const std::optional<std::vector<GameClubDataByType>>& data) {
            // Only a missing list is reported as null data. An empty list passes this test, finds
            // nothing in the loop and ends with the message for no match.
            if (!data) {
                Call(fail, std::string("返回数据为null"));
                return;
            }
            for (const GameClubDataByType& item : *data) {
                if (item.dataType == dataType) {
                    Call(success, item.value);
                    return;
                }
            }
            Call(fail, std::string("找不到匹配数据"));
        },
        [fail](const std::string& message) { Call(fail, message); });
}

void VorlixSdk::GetWxGameClubDataJoinTime(Action1<int64_t> success, StringAction fail) { PickClubData(1, std::move(success), std::move(fail)); }

void VorlixSdk::GetWxGameClubDataPostLikeNumber(Action1<int64_t> success, StringAction fail) {
    PickClubData(4, std::move(success), std::move(fail));
}

void VorlixSdk::GetWxGameClubDataPostPublishNumber(Action1<int64_t> success, StringAction fail) {
    PickClubData(6, std::move(success), std::move(fail));
}

void VorlixSdk::UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext, Action success,
                                StringAction fail) {
    // Without a channel fail gets a reason, and GetShareTaskDetail does the same, so a task screen
    // can leave its waiting state.
    if (sdk)
        sdk->UploadShareTask(taskId, fromUid, ext, std::move(success), std::move(fail));
    else
        Call(fail, std::string("not support"));
}

void VorlixSdk::GetShareTaskDetail(const std::string& taskId, Action1<const std::vector<ShareTaskDetailInfo>&> success,
                                   StringAction fail) {
    if (sdk)
        sdk->GetShareTaskDetail(taskId, std::move(success), std::move(fail));
    else
        Call(fail, std::string("not support"));
}

// Without a channel neither callback runs here or in UploadUserRankData, unlike in the share task
// methods above.
void VorlixSdk::GetRankData(const RankData& rankData, Action1<const std::vector<RankResponseInfo>&> success, StringAction fail) {
    if (sdk) sdk->GetRankData(rankData, std::move(success), std::move(fail));
}

void VorlixSdk::UploadUserRankData(const UpScore& upScore, Action success, StringAction fail) {
    if (sdk) sdk->UploadUserRankData(upScore, std::move(success), std::move(fail));
}

void VorlixSdk::SetImRankData(const ImRankData& imRankData, Action2<bool, const std::string&> action) {
    Bound().SetImRankData(imRankData, std::move(action));
}

void VorlixSdk::ShowImRankList(const ImRankListInfo& imRankListInfo, Action2<bool, const std::string&> action) {
    Bound().ShowImRankList(imRankListInfo, std::move(action));
}

// Builds a new list of the same length and order that carries only rankId, score, extra and
// userId; any other field of an entry is left at its default. A field that callers should receive
// has to be copied in this loop.
std::vector<RankResponseInfo> VorlixSdk::ConvertToRankData(const std::vector<RankResponseInfo>& responseInfos) {
    std::vector<RankResponseInfo> out;
    out.reserve(responseInfos.size());
    for (const RankResponseInfo& r : responseInfos) {
        RankResponseInfo copy;
        copy.rankId = r.rankId;
        copy.score = r.score;
        copy.extra = r.extra;
        copy.userId = r.userId;
        out.push_back(std::move(copy));
    }
    return out;
}

// --- remote configuration, HTTP, toast and platform documents -----------------------------------------

void VorlixSdk::RequestRemoteConfig(StringAction complete, float timeOut) {
    if (!sdk) {
        // Runs before RequestRemoteConfig returns, so callers must be ready for an immediate
        // answer. Empty text stands for no configuration, as it does after a timeout.
        Call(complete, std::string());
        return;
    }
    // The channel's reply and the timeout both report through this one handler, which holds the
    // game's callback. It is shared because either route may finish last, and the handler has to
    // live until both lambdas are gone.
    auto once = std::make_shared<ActionHandler<const std::string&>>(std::move(complete));
    sdk->RequestRemoteConfig([once](const std::string& json) { once->Invoke(json, true); });
    // With timeOut 3 and no reply, the handler gets empty text after three seconds. A reply does
    // not stop this routine, so the handler is still invoked a second time, and both routes must
    // keep going through it and not call complete directly.
    StartRoutine(WaitThenCall(timeOut, [once] { once->Invoke(std::string(), true); }));
}

void VorlixSdk::HttpPost(const std::string& url, const std::string& data, Action1<const HttpPostSuccessResult&> success,
                         StringAction fail, const HeaderPairs& header, int timeOut) {
    if (sdk) {
        sdk->HttpPost(url, data, std::move(success), std::move(fail), header, timeOut);
        return;
    }
    // The address, body and headers pass through the SdkLogText mask functions before they reach
    // the log, since requests can carry tokens or personal data. New log lines for requests should
    // do the same. The text is built even when LOG_MODE is off.
    Log(fmt::format("[VorlixSdk] HttpPost url:{} data:{}  header:{}", SdkLogText::MaskUrl(url), SdkLogText::MaskBody(data),
                    SdkLogText::MaskHeaders(header)));
    OwnHttpClient().Post(url, data, std::move(success), std::move(fail), header, timeOut);
}

void VorlixSdk::HttpGet(const std::string& url, Action1<const HttpGetSuccessResult&> success, StringAction fail,
                        const HeaderPairs& header, int timeOut) {
    if (sdk) {
        sdk->HttpGet(url, std::move(success), std::move(fail), header, timeOut);
        return;
    }
    Log(fmt::format("[VorlixSdk] HttpGet url:{} header:{}", SdkLogText::MaskUrl(url), SdkLogText::MaskHeaders(header)));
    OwnHttpClient().Get(url, std::move(success), std::move(fail), header, timeOut);
}

void VorlixSdk::HttpGetHeaders(const std::string& url, Action1<const HttpGetSuccessResult&> success, StringAction fail, int timeOut) {
    Log(fmt::format("[VorlixSdk] HttpGetHeaders url:{}", SdkLogText::MaskUrl(url)));
    // Here the facade drives the HTTP client itself and only chooses which one to use, the
    // channel's or its own. The masked log line above is therefore written in both cases, unlike
    // in HttpPost and HttpGet.
    VoHttpClient& client = sdk ? sdk->GetVoHttpClient() : OwnHttpClient();
    client.GetHeaders(url, std::move(success), std::move(fail), timeOut);
}

int VorlixSdk::ShowToast(const std::string& text, bool blocksRaycasts, float duration) {
    if (sdk) return sdk->ShowToast(text, blocksRaycasts, duration);
    // The local toast takes no blocksRaycasts argument, so that choice has no effect without a
    // channel. The returned number comes from whichever side showed the toast.
    return ToastGUI::Instance().ShowToast(text, duration);
}

void VorlixSdk::GetGameJson(const std::string& matchVersion, StringAction onDataReceived) {
    Bound().GetGameJson(matchVersion, std::move(onDataReceived));
}

void VorlixSdk::GetFeatureWhitelist(Action1<const std::vector<std::string>&> success, Action fail) {
    Bound().GetFeatureWhitelist(std::move(success), std::move(fail));
}

// --- cloud save and the games account -----------------------------------------------------------

void VorlixSdk::CloudArchive_Initialize(Action success, StringAction fail) {
    // The local server needs no preparation from the game, so success runs at once, before this
    // method returns. The choice of side is made anew in each CloudArchive call and must use the
    // same test in all of them, or keys could be written on one side and read on the other.
    if (UseLocalHostCloudArchiveServer())
        Call(success);
    else if (sdk)
        sdk->CloudArchive_Initialize(std::move(success), std::move(fail));
}

void VorlixSdk::CloudArchive_GetKeys(Action1<const CloudArchiveGetKeysResult&> success, StringAction fail) {
    // If the channel keeps the archive itself but none is bound, neither branch is taken and no
    // callback runs; CloudArchive_GetData shares this.
    if (UseLocalHostCloudArchiveServer())
        LocalCloud().GetKeys(std::move(success), std::move(fail));
    else if (sdk)
        sdk->CloudArchive_GetKeys(std::move(success), std::move(fail));
}

void VorlixSdk::CloudArchive_GetData(const std::string& key, Action1<const CloudArchiveGetDateResult&> success, StringAction fail) {
    if (UseLocalHostCloudArchiveServer())
        LocalCloud().GetData(key, std::move(success), std::move(fail));
    else if (sdk)
        sdk->CloudArchive_GetData(key, std::move(success), std::move(fail));
}

// There is no callback, so the caller learns nothing of the outcome here. Key, version and content
// are passed on unchanged to either side.
void VorlixSdk::CloudArchive_SetData(const std::string& key, int64_t version, const std::string& content) {
    if (UseLocalHostCloudArchiveServer())
        LocalCloud().SetData(key, version, content);
    else if (sdk)
        sdk->CloudArchive_SetData(key, version, content);
}

void VorlixSdk::CloudArchive_UploadSync() {
    if (UseLocalHostCloudArchiveServer())
        LocalCloud().UploadSync();
    else if (sdk)
        sdk->CloudArchive_UploadSync();
}

void VorlixSdk::LoginGooglePlayGame(Action1<const LoginGooglePlayGameResult&> callback) {
    Bound().LoginGooglePlayGame(std::move(callback));
}

// Snapshots are separate from the CloudArchive calls: they go through Bound and do not consult
// UseLocalHostCloudArchiveServer, so the local server does not see them.
void VorlixSdk::LoadSnapshot(Action1<const LoadSnapshotResult&> callback) { Bound().LoadSnapshot(std::move(callback)); }

void VorlixSdk::SaveSnapshot(const std::string& data, Action1<const SaveSnapshotResult&> callback) {
    Bound().SaveSnapshot(data, std::move(callback));
}

// --- leaderboards and achievements ------------------------------------------------------------

void VorlixSdk::SubmitScore(const std::string& leaderboardId, int64_t score) { Bound().SubmitScore(leaderboardId, score); }
void VorlixSdk::ShowLeaderboard(const std::string& leaderboardId) { Bound().ShowLeaderboard(leaderboardId); }

void VorlixSdk::LoadCurrentPlayerLeaderboardScore(const std::string& leaderboardId, LeaderboardTimeSpan span,
                                                  LeaderboardCollection leaderboardCollection,
                                                  Action1<const CurrentPlayerLeaderboardScoreLoadResult&> callback) {
    Bound().LoadCurrentPlayerLeaderboardScore(leaderboardId, span, leaderboardCollection, std::move(callback));
}

void VorlixSdk::LoadTopScores(const std::string& leaderboardId, LeaderboardTimeSpan span, LeaderboardCollection leaderboardCollection,
                              int maxResults, bool forceReload, Action1<const TopScoresLoadResult&> callback) {
    Bound().LoadTopScores(leaderboardId, span, leaderboardCollection, maxResults, forceReload, std::move(callback));
}

void VorlixSdk::ShowAchievements() { Bound().ShowAchievements(); }
void VorlixSdk::UnlockAchievement(const std::string& achievementId) { Bound().UnlockAchievement(achievementId); }

void VorlixSdk::IncrementAchievement(const std::string& achievementId, int incrementValue) {
    Bound().IncrementAchievement(achievementId, incrementValue);
}

// --- mini-game platform features, privacy and settings ------------------------------------------------

bool VorlixSdk::HasMoreGame() { return sdk && sdk->HasMoreGame(); }

void VorlixSdk::OpenMoreGame() {
    if (sdk) sdk->OpenMoreGame();
}

bool VorlixSdk::GetSpecialGameSwitch() { return sdk && sdk->GetSpecialGameSwitch(); }
bool VorlixSdk::IsEnterFromSidebar() { return sdk && sdk->IsEnterFromSidebar(); }
bool VorlixSdk::IsSupportSidebar() { return sdk && sdk->IsSupportSidebar(); }

void VorlixSdk::NavigateToSidebar(Action success, StringAction fail) {
    if (sdk) sdk->NavigateToSidebar(std::move(success), std::move(fail));
}

void VorlixSdk::ShowPrivacy() {
    if (sdk) sdk->ShowPrivacy();
}

bool VorlixSdk::IsSupportPrivacyBtn() { return sdk && sdk->IsSupportPrivacyBtn(); }
// The two settings pages go through Bound, so without a channel DemoSdk takes the call, whereas
// ShowPrivacy above then does nothing.
void VorlixSdk::OpenWifiSettings() { Bound().OpenWifiSettings(); }
void VorlixSdk::OpenPhoneSettings() { Bound().OpenPhoneSettings(); }

void VorlixSdk::PhoneVibrate(const std::string& type) {
    if (sdk) sdk->PhoneVibrate(type);
}

// --- asset packs and packaged files -------------------------------------------------------------

std::vector<std::string> VorlixSdk::GetAAAndroidBundleFiles() {
    if (sdk) return sdk->GetAAAndroidBundleFiles();
    // The name helper is applied to whatever GetAndroidAssetsFiles returns, and without a channel
    // that is an empty list. The unbound path thus starts from no files.
    return BaseSdk::BundleFileNames(GetAndroidAssetsFiles("aa/Android"));
}

std::vector<std::string> VorlixSdk::GetAndroidAssetsFiles(const std::string& dir) {
    if (sdk) return sdk->GetAndroidAssetsFiles(dir);
    return {};
}

void VorlixSdk::RequestAssetDelivery(const std::string& packName, Action2<const std::string&, const std::string&> action) {
    Bound().RequestAssetDelivery(packName, std::move(action));
}

std::string VorlixSdk::GetAssetPath(const std::string& packName) { return Bound().GetAssetPath(packName); }
void VorlixSdk::RemovePack(const std::string& packName) { Bound().RemovePack(packName); }
void VorlixSdk::CancelPack(const std::string& packName) { Bound().CancelPack(packName); }

// --- push messages, cross promotion and app updates ------------------------------------------------

bool VorlixSdk::IsRequirePushPermission() { return Bound().IsRequirePushPermission(); }
void VorlixSdk::OpenPush() { Bound().OpenPush(); }
std::string VorlixSdk::GetPushRewardMessage(const std::string& key) { return Bound().GetPushRewardMessage(key); }
std::vector<CrossInfo> VorlixSdk::GetCrossList(const std::string& type, int count) { return Bound().GetCrossList(type, count); }

void VorlixSdk::CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) {
    Bound().CrossAction(action, crossInfo, sceneId);
}

std::string VorlixSdk::GetCrossRewardMessage(const std::string& key) { return Bound().GetCrossRewardMessage(key); }
bool VorlixSdk::IsAvailableNewVersion() { return Bound().IsAvailableNewVersion(); }
void VorlixSdk::StartUpdateNewVersion() { Bound().StartUpdateNewVersion(); }

void VorlixSdk::RequestSubscribeMessage(const std::vector<std::string>& tmplIds,
                                        Action1<const std::map<std::string, std::string>&> success,
                                        Action2<int, const std::string&> fail) {
    Bound().RequestSubscribeMessage(tmplIds, std::move(success), std::move(fail));
}

// --- feed direct play and the app's in/out notices --------------------------------------------------

std::optional<FeedDirectPlayInfo> VorlixSdk::GetLaunchInfoForFeedDirectPlay() { return Bound().GetLaunchInfoForFeedDirectPlay(); }
void VorlixSdk::ReportGameReadyForFeedDirectPlay(int64_t costTimeMs) { Bound().ReportGameReadyForFeedDirectPlay(costTimeMs); }

void VorlixSdk::CheckSubscribeStatusForFeedDirectPlay(GameScene scene, bool isAllScene, Action1<bool> success,
                                                      Action2<int, const std::string&> failed) {
    Bound().CheckSubscribeStatusForFeedDirectPlay(scene, isAllScene, std::move(success), std::move(failed));
}

void VorlixSdk::RequestSubscribeForFeedDirectPlay(GameScene scene, const std::vector<std::string>& contentIds, bool isAllScene,
                                                  Action1<bool> success, Action2<int, const std::string&> failed) {
    Bound().RequestSubscribeForFeedDirectPlay(scene, contentIds, isAllScene, std::move(success), std::move(failed));
}

// The values rightValue, operatorType, leftValue and extra are all strings, and the right side
// comes before the left. A swapped pair would compile without a warning, so keep this order when
// changing either call.
void VorlixSdk::StoreFeedDataForFeedDirectPlay(GameScene scene, const std::string& contentId, int status, const std::string& rightValue,
                                               const std::string& operatorType, const std::string& leftValue,
                                               const std::string& extra, Action success, Action2<int, const std::string&> failed) {
    Bound().StoreFeedDataForFeedDirectPlay(scene, contentId, status, rightValue, operatorType, leftValue, extra, std::move(success),
                                           std::move(failed));
}

void VorlixSdk::SetInOutCallback(StringAction callback) { Bound().SetInOutCallback(std::move(callback)); }

}  // namespace Vorlix
