#pragma once
// The game's front to the platform layer: sign-in at start-up, rewarded videos with their pacing,
// delayed interstitials, first-purchase packs, product prices, analytics and asset packs, with
// the game's rules on top of the facade. Screens never call the channel directly.
//
// Callbacks given here may come back after the caller's screen has closed: a screen captures
// itself by eng::Ref and checks it.

#include "core/ComponentSingleton.h"
#include "platform/DicItems.h"
#include "platform/ProductRecords.h"

#include "engine/routine/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ProcessQueue;

enum class AdMode : int { NoAd = 0, Ad = 1 };

class M_Sdk : public ComponentSingleton<M_Sdk> {
public:
    static constexpr const char* kStoreAppId = "com.vorlix.skarvel";
    static constexpr const char* kAdLoadingToast = "Ad loading in progress...";
    static constexpr const char* kFirstPurchaseDiscount = "first_purchase_discount";
    static constexpr const char* kFirstPurchaseBase = "first_purchase_base";
    static constexpr const char* kFirstIntersReportKey = "first_inters_report";

    M_Sdk();
    ~M_Sdk() override;

    void Awake() override;
    void OnDestroy() override;

    // onReady after the channel has initialised and the player has signed in; onFailed after the
    // error line when either fails, or when no channel can be initialised.
    void InitSdk(std::function<void()> onReady, std::function<void()> onFailed = {});

    void OpenStorePage();
    void Pay(const std::string& productId);
    std::optional<Vorlix::ProductInfo> GetProductInfo(const std::string& payId) const;
    void RequestProductInfo(int index);
    void OnPayResult(bool success, const std::string& productId);

    // Answered once, and only when a video starts; otherwise a toast and no answer.
    void ShowRewardedVideo(std::function<void(bool)> onDone, const std::string& sceneName);
    void ShowInterstitial(std::function<void(bool)> onShown, const std::string& sceneKey);
    void ShowInterstitialByKey(const std::string& sceneKey, std::function<void()> onClose);
    void ShowNatInterstitialAd();
    void LogNoRewardedVideo();

    static void Track(const std::string& eventName, const DicItems* items);
    static void Track(const std::string& eventName, const DicItems& items) { Track(eventName, &items); }
    template <class E>
    static void TrackEnum(E eventName, const DicItems* items);
    static void TrackUserProperty(const DicItems* items);
    static void TrackUserProperty(const DicItems& items) { TrackUserProperty(&items); }

    // onDone hears once per call: true at once when packs are off or the pack is there.
    void QueueAssetPack(const std::string& packName, std::function<void(bool)> onDone);
    bool IsAssetPackReady(const std::string& packName) const;
    void OnAssetPackDownloaded(const std::string& packName);

    AdMode adMode = AdMode::Ad;
    std::optional<std::vector<Vorlix::ProductInfo>> productInfos;
    bool isProductInfoReady = false;
    double nextVideoTime = -9999;
    std::function<void(bool)> videoCallback;
    eng::RoutineHandle interstitialRoutine;
    std::unique_ptr<ProcessQueue> assetPackQueue;
    std::set<std::string> pendingPacks;
    bool isPackQueueRunning = false;

private:
    static void TrackNamed(const std::string& eventName, const DicItems* items);
    static std::string PackName(std::string_view packName);
    void OnRewardedVideoResult(int serial, bool success);
    void OnRewardedVideoSuccess();
    void OnRewardedVideoFail();
    void AnswerVideo(bool success);
    void ReportFirstInters(const std::string& sceneKey, bool available);
    void OnPackResult(const std::string& name, bool success);

    // Callers waiting on each queued pack, answered together when its step ends.
    std::map<std::string, std::vector<std::function<void(bool)>>> packWaiters;
    int videoSerial = 0;
    int activeVideo = 0;  // serial of the video on screen, 0 when none
};

template <class E>
void M_Sdk::TrackEnum(E eventName, const DicItems* items) {
    TrackNamed(std::string(EnumName(eventName)), items);
}
