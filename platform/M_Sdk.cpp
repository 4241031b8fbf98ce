/*
 * Links the game to the channel facade: it starts the channel, passes on purchases, adverts,
 * analytics and asset packs, and writes rewards and advert times into the game's records. Channel
 * answers may come late, so the callbacks that need this component hold a Ref to it and do nothing
 * once it is gone. A rewarded video is matched to its caller by a serial number. Asset-pack
 * callers wait in lists under the pack's name until OnPackResult answers them.
 */
#include "platform/M_Sdk.h"

#include "core/AssetPackStep.h"
#include "core/CommonUtils.h"
#include "core/Debugger.h"
#include "core/DelayTimer.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/GameStarter.h"
#include "core/ProcessQueue.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/ComConstant.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "platform/AppConfig.h"
#include "platform/VorlixSdk.h"
#include "platform/VorlixSdkPayResult.h"

#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <cctype>
#include <utility>

namespace {

// --- what M_Sdk reads and writes of the game's records and settings ---------------------------

struct VideoPacing {
    bool on = false;
    float pauseSeconds = 0;
};

const RemoteConfigData& Remote() { return RemoteConfigManager::Instance().configs; }

// Remote lists may be shorter than expected; index 2 of a two-item list gives the fallback instead
// of reading past the end.
int At(const std::vector<int>& list, size_t index, int fallback) { return index < list.size() ? list[index] : fallback; }

// {1, 30} means videos are on with 30 seconds between them; an empty list means off.
VideoPacing AdReward() {
    const std::vector<int>& adReward = Remote().adReward;
    return {At(adReward, 0, 0) == 1, static_cast<float>(At(adReward, 1, 0))};
}

float RcAd() { return Remote().rc_ad; }

// Item 1 is the coins and item 2 the gems, so {1, 500, 20} pays 500 and 20.
std::pair<int, int> PurchaseRewards() {
    const std::vector<int>& list = Remote().rc_is_purchase;
    return {At(list, 1, 0), At(list, 2, 0)};
}

// A purchase may be answered before start-up has read the saves; the grant must not be lost.
PlayerDataStore& Records() {
    PlayerDataStore& store = PlayerDataStore::Instance();
    if (!store.DCommon) store.LoadCommon();
    if (!store.DPlayer) store.LoadPlayer();
    return store;
}

bool IsBuyOK() { return Records().DCommon->isBuyOK; }
bool IsNoInterstitialAd() { return Records().DCommon->isNoInterstitialAd; }

// isBuyOK blocks a second payout in OnPayResult and stops the adverts of ShowInterstitial, so its
// section is saved right after it is set.
void GrantFirstPurchase(int coins, int gems) {
    PlayerDataStore& store = Records();
    store.DPlayer->AddCoin(coins);
    store.DPlayer->AddGem(gems);
    store.DCommon->isBuyOK = true;
    store.Save(SaveSectionNames::COMMON);
}

void AddVideo() { Records().DPlayer->AddVideo(1); }

// While the constants table is not loaded this is false, and asset packs then count as ready.
bool IsPAD() { return M_Excel::comConstant && M_Excel::comConstant->isPAD; }

void SetFocusInter(bool on) {
    if (Trel_GM* gm = Trel_GM::TryGetInstance()) gm->focus_inter = on;
}

void SetLastShowInterTime(int64_t value) { PlayerDataStore::Instance().SetLastShowInterTime(value); }

void ParentUnderRoot(eng::GameObject& object) {
    if (eng::Transform* root = GameStarter::Tr.Get()) object.transform().SetParent(root, false);
}

}  // namespace

M_Sdk::M_Sdk() : assetPackQueue(std::make_unique<ProcessQueue>()) {}

// Defined here because unique_ptr needs the complete ProcessQueue type to delete it.
M_Sdk::~M_Sdk() = default;

void M_Sdk::Awake() {
    RegisterInstance();
    Debugger::Log("<color=yellow>M_Sdk============</color>");
    ParentUnderRoot(gameObject());
    // The handler is held outside this component and may outlive it, hence the Ref instead of a
    // bare this.
    eng::Ref<M_Sdk> self = this;
    Vorlix::VorlixSdkPayResult::SetHandler([self](bool success, const std::string& productId) {
        if (M_Sdk* sdk = self.Get()) sdk->OnPayResult(success, productId);
    });
}

void M_Sdk::OnDestroy() {
    // When another M_Sdk is the registered instance, the handler is left alone because it belongs
    // to that one.
    if (TryGetInstance() == this || !TryGetInstance()) Vorlix::VorlixSdkPayResult::SetHandler({});
}

// --- start-up --------------------------------------------------------------------------------------

void M_Sdk::InitSdk(std::function<void()> onReady, std::function<void()> onFailed) {
    // Start-up hears one answer, whatever the channel calls.
    auto answered = std::make_shared<bool>(false);
    // Each failure is logged, but exchange returns the old flag, so only the first answer of
    // either kind reaches start-up.
    auto fail = [onFailed, answered](const char* line) {
        Debugger::LogError(line);
        if (std::exchange(*answered, true)) return;
        if (onFailed) onFailed();
    };
    auto ready = [onReady, answered] {
        if (std::exchange(*answered, true)) return;
        if (onReady) onReady();
    };
    if (Vorlix::AppConfig::CHANNEL() == Vorlix::AppChannel::IOS) {
        fail("SDK未初始化: 此渠道不初始化");
        return;
    }
    Vorlix::VorlixSdk& facade = Vorlix::VorlixSdk::Instance();
    if (!facade.Sdk()) {
        fail("SDK初始化失败!!!! 没有渠道");
        return;
    }
    // Channels may answer late; a destroyed M_Sdk no longer answers for them.
    eng::Ref<M_Sdk> self = this;
    facade.InitSdk(
        [self, ready, fail] {
            if (!self) return;
            // Login begins only after initialisation succeeds, and ready is given only after
            // login.
            Vorlix::VorlixSdk::Instance().Login(
                [self, ready] {
                    if (self) ready();
                },
                [self, fail] {
                    if (self) fail("SDK登录失败!!!!");
                });
        },
        [self, fail] {
            if (self) fail("SDK初始化失败!!!!");
        });
}

// --- store and purchases -------------------------------------------------------------------------------

void M_Sdk::OpenStorePage() { Vorlix::VorlixSdk::Instance().OpenStore(kStoreAppId); }

// The outcome is not returned here; it arrives at OnPayResult through the handler set in Awake.
void M_Sdk::Pay(const std::string& productId) { Vorlix::VorlixSdk::Instance().Pay(1, productId, "xx", "yy"); }

// Gives nullopt until a list has arrived; entries without an id are passed over.
std::optional<Vorlix::ProductInfo> M_Sdk::GetProductInfo(const std::string& payId) const {
    if (!productInfos) return std::nullopt;
    for (const Vorlix::ProductInfo& info : *productInfos)
        if (info.id && *info.id == payId) return info;
    return std::nullopt;
}

// Only index 0 is served; any other returns without a broadcast.
void M_Sdk::RequestProductInfo(int index) {
    if (index != 0) return;
    if (isProductInfoReady) {
        EventBus::Instance().Broadcast(Events::PayInfoRequest, index);
        return;
    }
    eng::Ref<M_Sdk> self = this;
    Vorlix::VorlixSdk::Instance().RequestProductInfo([self, index](bool success, const std::vector<Vorlix::ProductInfo>& list) {
        M_Sdk* sdk = self.Get();
        if (!sdk) return;
        // After a failure the flag stays false, so the next call asks the channel again.
        sdk->isProductInfoReady = success;
        if (success && !list.empty()) sdk->productInfos = list;
        // Sent on failure too, so a listener cannot take the event as proof that prices are there.
        EventBus::Instance().Broadcast(Events::PayInfoRequest, index);
    });
}

void M_Sdk::OnPayResult(bool success, const std::string& productId) {
    if (success && (productId == kFirstPurchaseDiscount || productId == kFirstPurchaseBase)) {
        // A pack is bought once; a replayed or repeated result must not pay out again.
        if (IsBuyOK()) {
            Debugger::LogWarning(fmt::format("first-purchase pack {} already granted; nothing more given", productId));
        } else {
            auto [coins, gems] = PurchaseRewards();
            GrantFirstPurchase(coins, gems);
            Debugger::Log("goumai success");
        }
    }
    // Broadcast for every result, including a pack that was already granted; it carries the
    // success flag but not the product.
    EventBus::Instance().Broadcast(Events::PayBuy, success);
}

// --- adverts ---------------------------------------------------------------------------------------------

void M_Sdk::ShowRewardedVideo(std::function<void(bool)> onDone, const std::string& sceneName) {
    if (adMode == AdMode::NoAd) {
        if (onDone) onDone(false);
        return;
    }
    Vorlix::VorlixSdk& facade = Vorlix::VorlixSdk::Instance();
    const VideoPacing pacing = AdReward();
    const double now = eng::Time::TimeSinceStart();
    if (!pacing.on || now < nextVideoTime || !facade.GetVideoFlag()) {
        UIManager::Instance().Toast(kAdLoadingToast);
        return;
    }
    // A caller still waiting on an earlier video hears of it now, so every caller is answered.
    AnswerVideo(false);
    videoCallback = std::move(onDone);
    const int serial = ++videoSerial;
    // Set before ShowVideo so that an answer given during that call already matches. If video 4
    // replaces video 3, a late answer for 3 is ignored.
    activeVideo = serial;
    // With a 30 second pause, a video shown at 100 blocks the next one until 130.
    nextVideoTime = now + pacing.pauseSeconds;
    // The stored time is put a day (86400 seconds) ahead while the video is up; either result
    // brings it back to the present.
    SetLastShowInterTime(CommonUtils::UnixNow() + 86400);
    SetFocusInter(true);
    eng::Ref<M_Sdk> self = this;
    facade.ShowVideo(
        sceneName,
        [self, serial] {
            if (M_Sdk* sdk = self.Get()) sdk->OnRewardedVideoResult(serial, true);
        },
        [self, serial] {
            if (M_Sdk* sdk = self.Get()) sdk->OnRewardedVideoResult(serial, false);
        });
}

// Only the first result of the video on screen counts: a channel that repeats itself, or answers
// a video that was replaced, neither pays twice nor answers a newer caller.
void M_Sdk::OnRewardedVideoResult(int serial, bool success) {
    if (serial != activeVideo) {
        Debugger::LogWarning("rewarded video result for a video no longer on screen; ignored");
        return;
    }
    // Cleared before the result is handled, so a repeat of the same serial fails the check above
    // even if it comes while the caller's callback runs.
    activeVideo = 0;
    success ? OnRewardedVideoSuccess() : OnRewardedVideoFail();
}

void M_Sdk::OnRewardedVideoSuccess() {
    SetLastShowInterTime(CommonUtils::UnixNow());
    SetFocusInter(false);
    // The video is counted before the caller is answered, so the callback already sees the new
    // count.
    AddVideo();
    AnswerVideo(true);
}

void M_Sdk::OnRewardedVideoFail() {
    SetLastShowInterTime(CommonUtils::UnixNow());
    SetFocusInter(false);
    UIManager::Instance().Toast(kAdLoadingToast);
    AnswerVideo(false);
}

void M_Sdk::AnswerVideo(bool success) {
    // The slot is emptied before the call, so a callback that starts another video can store a new
    // one without it being lost.
    std::function<void(bool)> callback = std::exchange(videoCallback, nullptr);
    if (callback) callback(success);
}

// onShown hears whether an advert was available at the time of the call, and hears it before the
// delayed advert appears.
void M_Sdk::ShowInterstitial(std::function<void(bool)> onShown, const std::string& sceneKey) {
    bool available = false;
    if (adMode == AdMode::Ad && !IsNoInterstitialAd() && !IsBuyOK()) {
        available = Vorlix::VorlixSdk::Instance().GetIntersFlag();
        ReportFirstInters(sceneKey, available);
        if (available) {
            // A new request replaces one still waiting out its delay, so two quick calls show one
            // advert.
            StopRoutine(interstitialRoutine);
            interstitialRoutine = DelayTimer::Delay(*this, RcAd(), [sceneKey] {
                SetFocusInter(true);
                Vorlix::VorlixSdk::Instance().ShowInters(sceneKey, [] { SetFocusInter(false); });
            });
        }
    }
    if (onShown) onShown(available);
}

// Shows without a delay and looks at neither the advert mode nor the purchase flags, unlike
// ShowInterstitial. When no advert is available onClose is dropped uncalled.
void M_Sdk::ShowInterstitialByKey(const std::string& sceneKey, std::function<void()> onClose) {
    if (sceneKey.empty()) return;
    Vorlix::VorlixSdk& facade = Vorlix::VorlixSdk::Instance();
    const bool available = facade.GetIntersFlag();
    if (available) {
        Debugger::Log("原生插屏显示: " + sceneKey);
        facade.ShowNativeAd(sceneKey, std::move(onClose));
    }
    ReportFirstInters(sceneKey, available);
}

void M_Sdk::ShowNatInterstitialAd() {
    Debugger::Log("ShowNatInterstitialAd");
    Vorlix::VorlixSdk::Instance().ShowNativeAd("");
}

void M_Sdk::LogNoRewardedVideo() { Debugger::Log("ShowRewardVideoAd_Testvideo==============HasRewardedVideoAd==false"); }

// Reports once per preferences store: the first attempt sends the scene key, or an empty text if
// no advert was ready, and the saved key stops all later ones.
void M_Sdk::ReportFirstInters(const std::string& sceneKey, bool available) {
    eng::Preferences& prefs = eng::Preferences::Current();
    if (prefs.HasKey(kFirstIntersReportKey)) return;
    prefs.SetInt(kFirstIntersReportKey, 1);
    prefs.Save();
    DicItems items;
    items.Set("first_inters", available ? sceneKey : std::string());
    TrackUserProperty(items);
}

// --- analytics ---------------------------------------------------------------------------------------------

void M_Sdk::Track(const std::string& eventName, const DicItems* items) {
    // This one event name is dropped here; TrackNamed itself does not filter.
    if (eventName == "garage") return;
    TrackNamed(eventName, items);
}

void M_Sdk::TrackNamed(const std::string& eventName, const DicItems* items) {
    // A null list sends nothing at all, while an empty one still sends the event.
    if (!items) return;
    Vorlix::KVItems copy;
    for (const auto& [key, value] : *items) copy.Set(key, value);
    Vorlix::VorlixSdk::Instance().Track(eventName, copy, Vorlix::EventLevel::Level_0);
}

void M_Sdk::TrackUserProperty(const DicItems* items) {
    if (!items) return;
    Vorlix::KVItems copy;
    for (const auto& [key, value] : *items) copy.Set(key, value);
    Vorlix::VorlixSdk::Instance().TrackUserProperty(copy);
}

// --- asset packs -------------------------------------------------------------------------------------------

std::string M_Sdk::PackName(std::string_view packName) {
    // "Level_01" becomes "pad_level_01". The queue, the waiter lists and the path look-up all use
    // this form.
    std::string name = "pad_";
    for (char c : packName) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void M_Sdk::QueueAssetPack(const std::string& packName, std::function<void(bool)> onDone) {
    // Capturing onDone by reference is fine because the lambda is only called before this method
    // returns.
    auto answer = [&onDone](bool ready) {
        if (onDone) onDone(ready);
    };
    if (!IsPAD()) {
        answer(true);
        return;
    }
    const std::string name = PackName(packName);
    if (!Vorlix::VorlixSdk::Instance().GetAssetPath(name).empty()) {
        answer(true);
        return;
    }
    // A pack already queued is not queued twice; the caller joins those waiting for it.
    if (pendingPacks.count(name)) {
        Debugger::Log("在加载队中==" + name);
        if (onDone) packWaiters[name].push_back(std::move(onDone));
        return;
    }
    Debugger::Log("加入队列=" + name);
    // The name and its waiter are recorded before the queue runs, so a step that answers at once
    // finds them.
    pendingPacks.insert(name);
    if (onDone) packWaiters[name].push_back(std::move(onDone));
    eng::Ref<M_Sdk> self = this;
    assetPackQueue->Enqueue(std::make_shared<AssetPackStep>(name, [self, name](bool success) {
        if (M_Sdk* sdk = self.Get()) sdk->OnPackResult(name, success);
    }));
    if (!isPackQueueRunning) {
        isPackQueueRunning = true;
        assetPackQueue->Run({});
    }
}

void M_Sdk::OnPackResult(const std::string& name, bool success) {
    auto it = packWaiters.find(name);
    if (it == packWaiters.end()) return;
    // The waiters are moved out and their entry erased first, so one that queues the same pack
    // again does not disturb this loop, and a second result for the name answers nobody twice.
    std::vector<std::function<void(bool)>> waiters = std::move(it->second);
    packWaiters.erase(it);
    for (auto& waiter : waiters) waiter(success);
}

// Makes the same test as QueueAssetPack but starts no download.
bool M_Sdk::IsAssetPackReady(const std::string& packName) const {
    if (!IsPAD()) return true;
    return !Vorlix::VorlixSdk::Instance().GetAssetPath(PackName(packName)).empty();
}

void M_Sdk::OnAssetPackDownloaded(const std::string& packName) {
    Debugger::Log("PadDowloadResult==" + packName);
    // The name must already have its "pad_" form, since it is matched as given. It leaves the set
    // before the waiters run, so they no longer see the pack as pending.
    pendingPacks.erase(packName);
    // A pack found on the device by its step never reported a result: its callers hear true.
    OnPackResult(packName, true);
    // Once nothing is pending, the next QueueAssetPack has to run the queue again.
    if (pendingPacks.empty()) isPackQueueRunning = false;
}
