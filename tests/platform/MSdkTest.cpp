// The game-side SDK front against a scripted channel: sign-in, advert pacing, purchases,
// analytics and asset packs.

#include "PlatformFixture.h"

#include "core/EventNames.h"
#include "core/ObjectsPool.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/ComConstant.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "platform/M_Sdk.h"

#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"

#include <map>

using namespace Vorlix;

namespace {

// A channel whose answers the test sets and whose advert results it delivers by hand.
class ScriptedChannel : public BaseSdk {
public:
    // Tests reach the channel through this pointer, as it is built from its registered type. The
    // destructor clears it only while it still names the dying object, so a newer channel is not
    // lost.
    static inline ScriptedChannel* last = nullptr;
    ScriptedChannel() { last = this; }
    ~ScriptedChannel() override {
        if (last == this) last = nullptr;
    }

    void OnCreate() override {}
    void InitSdk(Action success, Action fail) override {
        calls.push_back("init");
        // Checks that the chosen callback is set before running it: initOk picks success or fail,
        // and an empty one is skipped. The answer comes inside the call.
        if (initOk ? bool(success) : bool(fail)) (initOk ? success : fail)();
    }
    void Login(Action success, Action fail) override {
        calls.push_back("login");
        if (loginOk ? bool(success) : bool(fail)) (loginOk ? success : fail)();
        // With loginOk also true, success has already run by now, so the caller hears both answers
        // and has to ignore the second.
        if (loginTwice && fail) fail();
    }
    bool HasVideo() override { return videoReady; }
    void ShowVideo(const std::string& scene, Action success, Action fail) override {
        calls.push_back("video(" + scene + ")");
        // Kept, not called: the test decides when and how often the advert ends. A later show
        // overwrites the pair, so an earlier video can no longer be answered through these fields.
        videoSuccess = std::move(success);
        videoFail = std::move(fail);
    }
    bool HasInters() override { return intersReady; }
    void ShowInters(const std::string& scene, Action onClose) override {
        calls.push_back("inters(" + scene + ")");
        intersClose = std::move(onClose);
    }
    // The callback is dropped, so a caller gets no answer from a native advert. Both overloads
    // leave the same entry in calls.
    void ShowNativeAd(const std::string& scene, Action) override { calls.push_back("native(" + scene + ")"); }
    void ShowNativeAd(const std::string& scene) override { calls.push_back("native(" + scene + ")"); }
    void OpenStore(const std::string& id) override { calls.push_back("store(" + id + ")"); }
    void Pay(int price, const std::string& id, const std::string& name, const std::string& desc) override {
        calls.push_back("pay(" + std::to_string(price) + "," + id + "," + name + "," + desc + ")");
    }
    // Leaves no entry in calls. A non-empty productAnswer is the sign that the channel was asked,
    // which is why a test empties it before checking that no new request comes.
    void RequestProductInfo(RequestProductInfoResult complete) override { productAnswer = std::move(complete); }
    void Track(const std::string& name, const KVItems& items, EventLevel) override { tracked.push_back({name, items}); }
    void TrackUserProperty(const KVItems& items) override { properties.push_back(items); }
    std::string GetAssetPath(const std::string& pack) override {
        auto it = packPaths.find(pack);
        // An empty path means the pack is not on the device.
        return it == packPaths.end() ? "" : it->second;
    }
    void RequestAssetDelivery(const std::string& pack, Action2<const std::string&, const std::string&> action) override {
        calls.push_back("deliver(" + pack + ")");
        // Stays in the map after the pack is done, so a test can also send a late status to a
        // finished step.
        delivery[pack] = std::move(action);
    }

    bool initOk = true, loginOk = true, videoReady = true, intersReady = true;
    bool loginTwice = false;  // a faulty channel that answers sign-in both ways
    std::vector<std::string> calls;
    Action videoSuccess, videoFail, intersClose;
    RequestProductInfoResult productAnswer;
    std::vector<std::pair<std::string, KVItems>> tracked;
    std::vector<KVItems> properties;
    std::map<std::string, std::string> packPaths;
    std::map<std::string, Action2<const std::string&, const std::string&>> delivery;
};

std::vector<std::string> ShownToasts() {
    std::vector<std::string> shown;
    ObjectsPool* pool = UIManager::Instance().MessageToastPools();
    // No pool means that no toast has been shown yet. Inactive children are skipped below because
    // the pool keeps them for reuse, with their old text.
    if (!pool) return shown;
    for (const eng::Transform* child : pool->transform().Children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (const eng::Transform* txt = child->Find("txt")) shown.push_back(txt->gameObject().GetComponent<eng::Text>()->text());
    }
    return shown;
}

class MSdkTest : public platformtest::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        RegisterGoogleChannel<ScriptedChannel>();
        UseChannel(AppChannel::GooglePlay);
        VorlixSdk::Instance();
        ASSERT_NE(ScriptedChannel::last, nullptr);
        // The records must be loaded before player() and common() dereference them. The channel
        // comes first, as sdk() calls end up in it.
        PlayerDataStore::Instance().LoadAll();
        Trel_GM::Instance();
    }

    ScriptedChannel& channel() { return *ScriptedChannel::last; }
    M_Sdk& sdk() { return M_Sdk::Instance(); }
    RemoteConfigData& remote() { return RemoteConfigManager::Instance().configs; }
    D_Player& player() { return *PlayerDataStore::Instance().DPlayer; }
    D_Common& common() { return *PlayerDataStore::Instance().DCommon; }
    bool focusInter() { return Trel_GM::Instance().focus_inter; }

    // Lets the toast template load and the toast spacing pass.
    std::vector<std::string> ToastsAfterAFrame() {
        engine->Step(2);
        return ShownToasts();
    }
};

TEST_F(MSdkTest, InitAndSignInAnswerReadyOrFailedAfterTheErrorLine) {
    struct Case {
        bool initOk, loginOk, loginTwice;
        std::string expected, calls, errorLine;
    };
    const std::vector<Case> cases = {
        {true, true, false, "ready", "init,login", ""},
        {true, false, false, "failed", "init,login", "SDK登录失败!!!!"},
        {false, true, false, "failed", "init", "SDK初始化失败!!!!"},
        {true, true, true, "ready", "init,login", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls + " " + c.expected);
        channel().calls.clear();
        channel().initOk = c.initOk;
        channel().loginOk = c.loginOk;
        // In the last case success and failure both arrive. The answer must read "ready"; passing
        // the second one on would make it "readyfailed".
        channel().loginTwice = c.loginTwice;
        logs().Clear();
        std::string answer;
        sdk().InitSdk([&] { answer += "ready"; }, [&] {
            // Checked inside the failure callback, which proves that the error line is written
            // before the caller is told, not merely by the end.
            EXPECT_TRUE(logs().Contains(eng::LogLevel::Error, c.errorLine));
            answer += "failed";
        });
        EXPECT_EQ(answer, c.expected);
        std::string calls;
        for (const auto& call : channel().calls) calls += (calls.empty() ? "" : ",") + call;
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(MSdkTest, TheDomesticIOSChannelIsNotInitialisedAndStartUpHearsOfIt) {
    UseChannel(AppChannel::IOS);
    bool failed = false, ready = false;
    // The failure callback has to run, or start-up would wait for an answer that does not come.
    // The scripted channel hears neither init nor login.
    sdk().InitSdk([&] { ready = true; }, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_FALSE(ready);
    EXPECT_TRUE(channel().calls.empty());
}

TEST_F(MSdkTest, RewardedVideosArePacedAndEachStartedOneIsAnsweredOnce) {
    // The first value is the switch, the second the pause in seconds. After the first video, 10 s
    // is inside the pause and refused; another 21 s make 31, so the third request goes through.
    remote().adReward = {1, 30};
    std::vector<std::string> answers;
    auto record = [&](const std::string& who) {
        return [&answers, who](bool ok) { answers.push_back(who + (ok ? ":true" : ":false")); };
    };

    sdk().ShowRewardedVideo(record("first"), "");
    EXPECT_EQ(channel().calls, std::vector<std::string>{"video()"});
    // Set while the advert is up and dropped once its answer arrives, for rewarded videos and
    // interstitials alike.
    EXPECT_TRUE(focusInter());
    channel().videoSuccess();
    channel().videoSuccess();  // a channel repeating itself is not heard twice
    EXPECT_EQ(answers, std::vector<std::string>{"first:true"});
    EXPECT_FALSE(focusInter());
    EXPECT_EQ(player().video, 1);

    // Within the 30 s pause: a toast and no answer.
    engine->StepTime(10);
    sdk().ShowRewardedVideo(record("second"), "");
    EXPECT_EQ(ToastsAfterAFrame(), std::vector<std::string>{M_Sdk::kAdLoadingToast});
    EXPECT_EQ(channel().calls.size(), 1u);
    // The refused request gets neither true nor false, so a caller must not block on an answer.
    // The call count still being 1 shows that the channel was not asked.
    EXPECT_EQ(answers.size(), 1u);

    // After the pause a failed video answers false, with the toast.
    engine->StepTime(21);
    sdk().ShowRewardedVideo(record("third"), "");
    ASSERT_EQ(channel().calls.size(), 2u);
    channel().videoFail();
    EXPECT_EQ(answers.back(), "third:false");
    // Only a video watched to success counts; the failed third one leaves the total at 1.
    EXPECT_EQ(player().video, 1);
    // No interstitial has been shown in this test, so the rewarded videos themselves set the time
    // of the last one.
    EXPECT_FALSE(PlayerDataStore::Instance().GetLastShowInterTime() == 0);
}

TEST_F(MSdkTest, RewardedVideosWaitForTheRemoteSwitchAndAReadyVideo) {
    struct Case {
        std::vector<int> adReward;
        bool ready;
    };
    // Switch off with a video ready, switch on without a video, and an empty setting. The empty
    // list has to count as switched off and must not be indexed.
    for (const Case& c : std::vector<Case>{{{0, 0}, true}, {{1, 0}, false}, {{}, true}}) {
        SCOPED_TRACE(c.ready);
        remote().adReward = c.adReward;
        channel().videoReady = c.ready;
        bool answered = false;
        sdk().ShowRewardedVideo([&](bool) { answered = true; }, "");
        EXPECT_FALSE(answered);
        EXPECT_TRUE(channel().calls.empty());
        EXPECT_EQ(ToastsAfterAFrame(), std::vector<std::string>{M_Sdk::kAdLoadingToast});
        engine->StepTime(1);
    }
    // Without adverts the request is answered false at once, unlike the refusals above, which stay
    // silent. The variable starts as true, so false can come only from the callback.
    sdk().adMode = AdMode::NoAd;
    bool answer = true;
    sdk().ShowRewardedVideo([&](bool ok) { answer = ok; }, "");
    EXPECT_FALSE(answer);
}

TEST_F(MSdkTest, ALaterInterstitialReplacesAPendingOneAndTheFirstRequestIsReportedOnce) {
    remote().rc_ad = 1.0f;
    channel().intersReady = false;
    std::vector<bool> shown;
    sdk().ShowInterstitial([&](bool ok) { shown.push_back(ok); }, "win");
    // The first request is reported even though no interstitial was ready, and the stored key
    // marks it as done. The two later requests add no second report.
    ASSERT_EQ(channel().properties.size(), 1u);
    EXPECT_EQ(channel().properties[0], (KVItems{{"first_inters", std::string()}}));
    EXPECT_TRUE(eng::Preferences::Current().HasKey(M_Sdk::kFirstIntersReportKey));

    channel().intersReady = true;
    sdk().ShowInterstitial([&](bool ok) { shown.push_back(ok); }, "defeat");
    engine->StepTime(0.5f);
    // Restarts the 1 s delay set by rc_ad. "defeat" would have been due at 1.0 s and "end" is due
    // at 1.5 s: at 1.2 s nothing has shown, at 1.7 s only "end" has.
    sdk().ShowInterstitial({}, "end");
    engine->StepTime(0.7f);
    EXPECT_TRUE(channel().calls.empty());
    engine->StepTime(0.5f);
    EXPECT_EQ(channel().calls, std::vector<std::string>{"inters(end)"});
    EXPECT_TRUE(focusInter());
    channel().intersClose();
    EXPECT_FALSE(focusInter());
    // The third request passes no callback, so both answers belong to the first two.
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    EXPECT_EQ(channel().properties.size(), 1u);
}

TEST_F(MSdkTest, AfterTheFirstPurchaseOnlyNativeInterstitialsShow) {
    common().isBuyOK = true;
    bool answer = true;
    sdk().ShowInterstitial([&](bool ok) { answer = ok; }, "win");
    engine->StepTime(1);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(channel().properties.empty());  // a blocked request is not the first request

    // An empty key shows nothing and does not use up the first-request report either: the one
    // property sent carries "inout".
    sdk().ShowInterstitialByKey("", {});
    sdk().ShowInterstitialByKey("inout", {});
    EXPECT_EQ(channel().calls, std::vector<std::string>{"native(inout)"});
    ASSERT_EQ(channel().properties.size(), 1u);
    EXPECT_EQ(channel().properties[0], (KVItems{{"first_inters", std::string("inout")}}));
}

TEST_F(MSdkTest, AFirstPurchasePackPaysOnceAndEveryResultIsBroadcast) {
    engine->RecordEvent<bool>(Events::PayBuy);
    // The second value is the coins and the third the gems that a first-purchase pack grants.
    remote().rc_is_purchase = {3, 50000, 10};
    const int coins = player().coin, gems = player().gem;

    // A paid product that is not a first-purchase pack grants nothing here, and neither does a
    // failed purchase of one that is.
    sdk().OnPayResult(true, "remove_ads");
    sdk().OnPayResult(false, M_Sdk::kFirstPurchaseBase);
    EXPECT_EQ(player().coin, coins);
    EXPECT_FALSE(common().isBuyOK);

    sdk().OnPayResult(true, M_Sdk::kFirstPurchaseDiscount);
    EXPECT_EQ(player().coin, coins + 50000);
    EXPECT_EQ(player().gem, gems + 10);
    EXPECT_TRUE(common().isBuyOK);
    // The flag must already be in the stored text, not just in memory, or a restart could grant
    // the pack again.
    EXPECT_NE(eng::Preferences::Current().GetString(SaveSectionNames::COMMON).find("\"isBuyOK\":true"), std::string::npos);

    // A different product from the one before, yet it is refused: both packs share the isBuyOK
    // flag. The broadcast still says true, because it carries the payment result and not whether
    // anything was granted.
    sdk().OnPayResult(true, M_Sdk::kFirstPurchaseBase);
    EXPECT_EQ(player().coin, coins + 50000);
    EXPECT_TRUE(logs().Contains(eng::LogLevel::Warning, "already granted"));
    EXPECT_EQ(engine->events(), (std::vector<std::string>{"PayBuy_Event(true)", "PayBuy_Event(false)", "PayBuy_Event(true)",
                                                          "PayBuy_Event(true)"}));
}

TEST_F(MSdkTest, AResultFromTheListenerReachesTheRecords) {
    remote().rc_is_purchase = {3, 100, 2};
    // Creating the front connects it to the static pay handler; the listener below has no other
    // link to it.
    sdk();
    const int coins = player().coin;
    VorlixSdkPayResult listener;
    listener.OnPayResult(true, M_Sdk::kFirstPurchaseBase, "order", "", "");
    EXPECT_EQ(player().coin, coins + 100);
}

TEST_F(MSdkTest, ProductPricesAreCachedAndAFailedRequestKeepsThem) {
    engine->RecordEvent<int>(Events::PayInfoRequest);
    // Type 1 does not reach the channel and raises no event: the three events at the end belong to
    // the three requests of type 0.
    sdk().RequestProductInfo(1);
    EXPECT_FALSE(channel().productAnswer);

    ProductInfo pack;
    pack.id = "first_purchase_base";
    pack.price = "$0.99";
    sdk().RequestProductInfo(0);
    channel().productAnswer(true, {pack});
    ASSERT_TRUE(sdk().GetProductInfo("first_purchase_base"));
    EXPECT_EQ(sdk().GetProductInfo("first_purchase_base")->price, "$0.99");
    // Ids are matched with their case.
    EXPECT_FALSE(sdk().GetProductInfo("FIRST_PURCHASE_BASE"));

    // Ready: answered at once, the channel not asked.
    channel().productAnswer = nullptr;
    sdk().RequestProductInfo(0);
    EXPECT_FALSE(channel().productAnswer);

    // Clearing the flag forces a new request to the channel although prices are cached. When that
    // fails the flag stays false, but the old price can still be read.
    sdk().isProductInfoReady = false;
    sdk().RequestProductInfo(0);
    channel().productAnswer(false, {});
    EXPECT_FALSE(sdk().isProductInfoReady);
    EXPECT_TRUE(sdk().GetProductInfo("first_purchase_base"));
    EXPECT_EQ(engine->events(), (std::vector<std::string>{"PayInfoRequest_Event(0)", "PayInfoRequest_Event(0)",
                                                          "PayInfoRequest_Event(0)"}));
}

TEST_F(MSdkTest, StoreAndPayCallTheChannelWithTheGamesValues) {
    sdk().OpenStorePage();
    sdk().Pay("first_purchase_base");
    // The price is a fixed 1 and the name and description are fixed texts; only the id comes from
    // the caller.
    EXPECT_EQ(channel().calls, (std::vector<std::string>{"store(com.vorlix.skarvel)", "pay(1,first_purchase_base,xx,yy)"}));
}

TEST_F(MSdkTest, AnalyticsCopyTheBagAndDropGarageEvents) {
    DicItems items;
    items.Set("network", std::string("network_appear"));
    items.Set("n", 3);
    // Of the five calls two get through. The garage event is dropped by its name and the null bags
    // are ignored, so one event and one property set arrive, with equal contents.
    M_Sdk::Track("garage", items);
    M_Sdk::Track("res", nullptr);
    M_Sdk::Track("res", items);
    M_Sdk::TrackUserProperty(nullptr);
    M_Sdk::TrackUserProperty(items);
    ASSERT_EQ(channel().tracked.size(), 1u);
    EXPECT_EQ(channel().tracked[0].first, "res");
    EXPECT_EQ(channel().tracked[0].second, (KVItems{{"network", std::string("network_appear")}, {"n", 3}}));
    ASSERT_EQ(channel().properties.size(), 1u);
    EXPECT_EQ(channel().properties[0], channel().tracked[0].second);
}

// Start-up reads the saves after the channel is up, so a pending purchase can arrive first.
class MSdkBeforeSavesTest : public platformtest::PlatformFixture {};

TEST_F(MSdkBeforeSavesTest, APurchaseAnsweredBeforeTheSavesAreReadIsKept) {
    // Set before the purchase, since the grant reads its amounts from here: 700 coins and 4 gems.
    RemoteConfigManager::Instance().configs.rc_is_purchase = {3, 700, 4};
    M_Sdk::Instance();
    // Confirms the starting point: without records in memory the grant has to go to storage, where
    // LoadAll finds it. A first-run record written over it would lose both the amounts and
    // isBuyOK.
    ASSERT_EQ(PlayerDataStore::Instance().DPlayer, nullptr);
    VorlixSdkPayResult().OnPayResult(true, M_Sdk::kFirstPurchaseBase, "order", "", "");

    // The start-up load reads the grant back rather than a first-run record.
    PlayerDataStore& store = PlayerDataStore::Instance();
    store.LoadAll();
    EXPECT_TRUE(store.DCommon->isBuyOK);
    EXPECT_EQ(store.DPlayer->coin, 700);
    EXPECT_EQ(store.DPlayer->gem, 4);
}

class MSdkPackTest : public MSdkTest {
protected:
    void SetUp() override {
        MSdkTest::SetUp();
        auto constants = std::make_shared<ComConstant>();
        // Turns asset packs on. The queue test later switches them off through the same shared
        // object.
        constants->isPAD = true;
        M_Excel::comConstant = constants;
    }
};

TEST_F(MSdkPackTest, PacksQueueOneAtATimeAndEveryCallerHearsOnce) {
    std::vector<std::string> answers;
    auto record = [&](const std::string& who) {
        return [&answers, who](bool ok) { answers.push_back(who + (ok ? ":true" : ":false")); };
    };
    // Names are lower-cased and prefixed with "pad_", and the space stays. The first two requests
    // therefore mean one pack, delivered once with two callbacks waiting, while "Boss" queues
    // behind it.
    sdk().QueueAssetPack("Road Desert", record("a"));
    sdk().QueueAssetPack("road desert", record("b"));
    sdk().QueueAssetPack("Boss", record("c"));
    EXPECT_EQ(channel().calls, std::vector<std::string>{"deliver(pad_road desert)"});
    EXPECT_EQ(sdk().pendingPacks, (std::set<std::string>{"pad_road desert", "pad_boss"}));
    EXPECT_FALSE(sdk().IsAssetPackReady("Boss"));

    // Status "2" is progress and answers nobody. "4" ends the step with true for both callers and
    // starts the next pack before returning.
    channel().delivery["pad_road desert"]("2", "downloading");
    EXPECT_TRUE(answers.empty());
    channel().delivery["pad_road desert"]("4", "");
    channel().delivery["pad_road desert"]("5", "late failure");  // the step has ended
    EXPECT_EQ(answers, (std::vector<std::string>{"a:true", "b:true"}));
    EXPECT_EQ(channel().calls.back(), "deliver(pad_boss)");
    EXPECT_TRUE(sdk().isPackQueueRunning);

    // A failed pack is answered false and leaves the queue like a finished one, so it does not
    // hold up what follows.
    channel().delivery["pad_boss"]("-100", "no space");
    EXPECT_EQ(answers.back(), "c:false");
    EXPECT_TRUE(sdk().pendingPacks.empty());
    EXPECT_FALSE(sdk().isPackQueueRunning);

    // A pack on the device, or packs switched off, answer at once.
    channel().packPaths["pad_boss"] = "/data/pad_boss";
    // The path set above makes the pack ready, whatever the case of its name. With isPAD false a
    // pack counts as ready even without a path, so the channel still has just two deliveries.
    sdk().QueueAssetPack("BOSS", record("d"));
    EXPECT_TRUE(sdk().IsAssetPackReady("Boss"));
    M_Excel::comConstant->isPAD = false;
    sdk().QueueAssetPack("other", record("e"));
    EXPECT_TRUE(sdk().IsAssetPackReady("other"));
    EXPECT_EQ(answers, (std::vector<std::string>{"a:true", "b:true", "c:false", "d:true", "e:true"}));
    EXPECT_EQ(channel().calls.size(), 2u);
}

}  // namespace
