// The Google Play channel against the desktop host: each override's Java call, arguments and log
// line, the message handling of the receiver, and the faults mended on the way.

#include "AndroidFixture.h"

#include "android/AndroidActivityBridge.h"
#include "android/PatchAdLayout.h"
#include "android/TokenMask.h"
#include "platform/VorlixADListener.h"

namespace androidtest {
namespace {

using namespace Vorlix;

class Channel : public AndroidFixture {
protected:
    // Sends a message to the receiver the way the Java side does, and delivers it.
    void Send(const std::string& method, const std::string& text) {
        eng::JavaMessages::Post(QarnGoogleCallback::kObjectName, method, text);
        Deliver();
    }
    // Log lines written by the channel since the last call.
    bool Logged(const std::string& fragment) { return logs().Contains(fragment); }
};

TEST_F(Channel, OverridesCallTheirJavaMethodAndLogFirst) {
    QarnGoogleSdk& sdk = Sdk();
    struct Case {
        std::function<void()> op;
        std::vector<std::string> calls;
        std::string line;
    };
    KVItems items{{"coins", int32_t(5)}};
    const std::vector<Case> cases = {
        {[&] { sdk.LoginGoogle({}, {}); }, {"login()"}, "[QarnGoogleSdk] LoginGoogle..."},
        {[&] { sdk.Login({}, {}); }, {"login()"}, "[QarnGoogleSdk] Login..."},
        {[&] { sdk.ShowVideo("revive", {}, {}); }, {R"(showRewardAd("revive"))"}, "ShowVideo sceneName：revive"},
        {[&] { sdk.HasVideo(); }, {"isRewardFlag()"}, "HasVideo flag:True"},
        {[&] { sdk.HasInters(); }, {"isIntersFlag()"}, "HasInters flag:True"},
        {[&] { sdk.ShowInters("end", {}); }, {R"(showInterstitialAd("end"))"}, "ShowInters：end"},
        {[&] { sdk.ShowInterstitial("end", {}, {}); }, {R"(showInterstitialAd("end"))"}, "[QarnGoogleSdk] ShowInterstitial"},
        {[&] { sdk.ShowBanner(BannerType::Top); }, {"showBannerAd()"}, "ShowBanner...Top"},
        {[&] { sdk.HideBanner(); }, {"hideBannerAd()"}, "HideBanner"},
        {[&] { sdk.HasNative(); }, {"isNativeFlag()"}, "HasBigNative flag:True"},
        {[&] { sdk.ShowBigNative("menu"); }, {R"(showNativeAd("menu"))"}, "ShowBigNative scene:menu"},
        {[&] { sdk.HideNative(); }, {"hideNativeAd()"}, "HideNative"},
        {[&] { sdk.ShowNativeAd("menu", [] {}); }, {R"(showNativeAd("menu"))"}, "ShowNative scene:menu, onClose=Action"},
        {[&] { sdk.GetTemplateAdFlag(); }, {"isTemplateFlag()"}, "GetTemplateAdFlag：True"},
        {[&] { sdk.ShowTemplateAd("menu"); }, {R"(showTemplateAd("menu"))"}, "ShowTemplateAd：menu"},
        {[&] { sdk.HideTemplateAd(); }, {"hideTemplateAd()"}, "HideTemplateAd"},
        {[&] { sdk.GetPatchAdFlag(); }, {"getPatchFlag()"}, "GetPatchAdFlag flag:True"},
        {[&] { sdk.HidePatchAd(); }, {"hidePatchAd()"}, "HidePatchAd"},
        {[&] { sdk.ShowRewardInters("spin", {}, {}); }, {R"(showRewardInterstitialAd("spin"))"}, "ShowRewardInters sceneName：spin"},
        {[&] { sdk.HasRewardInters(); }, {"isRewardIntersFlag()"}, "HasRewardInters flag:True"},
        {[&] { sdk.OpenReview(); }, {R"(startAppStore(""))"}, "OpenStore,pkm:"},
        {[&] { sdk.OpenNativeReview(); }, {"showReviewAlert()"}, "OpenNativeReview"},
        {[&] { sdk.SkipSubscribePage(); }, {"skipSub()"}, "SkipSubscribePage"},
        {[&] { sdk.TrackUserProperty(items); }, {R"(trackUserSet("{\"coins\":5}"))"}, "TrackUserProperty，items:{\"coins\":5}"},
        {[&] { sdk.RequestRemoteConfig({}); }, {"reqRemoteConfig()"}, "RequestRemoteConfig"},
        {[&] { sdk.ShowPrivacy(); }, {"showPrivacyOptions()"}, "ShowPrivacy"},
        {[&] { sdk.IsSupportPrivacyBtn(); }, {"isEURegion()"}, "GetEURegionFlag flag:False"},
        {[&] { sdk.OpenWifiSettings(); }, {"openWifiSettings()"}, "[VORLIX_KELDA] openWifiSettings is true"},
        {[&] { sdk.OpenPhoneSettings(); }, {"openPhoneSettings()"}, "[VORLIX_KELDA] openPhoneSettings is true"},
        {[&] { sdk.PhoneVibrate("heavy"); }, {R"(phoneVibrate("heavy"))"}, "PhoneVibrate is type:heavy"},
        {[&] { sdk.GetDeviceInfo(); }, {"getDeviceInfo()"}, "GetDeviceInfo..."},
        {[&] { sdk.RemovePack("Bikes"); }, {R"(removePack("pad_bikes"))"}, "RemovePack packName=Bikes"},
        {[&] { sdk.CancelPack("Bikes"); }, {R"(cancelPack("pad_bikes"))"}, "CancelPack packName=Bikes"},
        {[&] { sdk.GetAssetPath("Bikes"); }, {R"(getAssetPath("pad_bikes"))"}, "GetAssetPath packName=Bikes"},
        {[&] { sdk.LoginGooglePlayGame({}); }, {"loginGooglePlayGame()"}, "LoginGooglePlayGame"},
        {[&] { sdk.LoadSnapshot({}); }, {"loadSnapshot()"}, "LoadSnapshot"},
        {[&] { sdk.SaveSnapshot("{\"a\":1}", {}); }, {R"(saveSnapshot("{\"a\":1}"))"}, "SaveSnapshot"},
        {[&] { sdk.SubmitScore("best", 9000000000LL); }, {R"(submitScore("best","9000000000"))"}, "SubmitScore leaderboardId=best ,score=9000000000"},
        {[&] { sdk.ShowLeaderboard("best"); }, {R"(showLeaderboard("best"))"}, "ShowLeaderboard leaderboardId=best"},
        {[&] { sdk.LoadCurrentPlayerLeaderboardScore("best", LeaderboardTimeSpan::Weekly, LeaderboardCollection::Friends, {}); },
         {R"(loadCurrentPlayerLeaderboardScore("best",1,3))"},
         "loadCurrentPlayerLeaderboardScore leaderboardId=best span=Weekly leaderboardCollection=Friends"},
        {[&] { sdk.LoadTopScores("best", LeaderboardTimeSpan::AllTime, LeaderboardCollection::Public, 10, true, {}); },
         {R"(loadTopScores("best",2,0,10,true))"},
         "LoadTopScores leaderboardId=best span=AllTime leaderboardCollection=Public maxResults=10 forceReload=True"},
        {[&] { sdk.ShowAchievements(); }, {"showAchievements()"}, "ShowAchievements"},
        {[&] { sdk.UnlockAchievement("first"); }, {R"(unlockAchievement("first"))"}, "UnlockAchievement achievementId=first"},
        {[&] { sdk.IncrementAchievement("laps", 3); }, {R"(incrementAchievement("laps",3))"}, "IncrementAchievement achievementId=laps incrementValue=3"},
        {[&] { sdk.IsRequirePushPermission(); }, {"isPushPermission()"}, "IsRequirePushPermission False"},
        {[&] { sdk.OpenPush(); }, {"openPush()"}, "OpenPush"},
        {[&] { sdk.GetPushRewardMessage("k"); }, {R"(getRewardMessage("k"))"}, "GetPushRewardMessage k"},
        {[&] { sdk.GetCrossRewardMessage("k"); }, {R"(getRewardMessage("k"))"}, "GetCrossRewardMessage k"},
        {[&] { sdk.GetCrossList("game", 4); }, {R"(getCrossList("game",4))"}, "GetCrossList type=game, count=4, list=[]"},
        {[&] { sdk.IsAvailableNewVersion(); }, {"getUpdateInfo()"}, "IsAvailableNewVersion "},
        {[&] { sdk.StartUpdateNewVersion(); }, {"startUpdate()"}, "StartUpdateNewVersion.."},
        {[&] {
             CrossInfo info;
             info.package = "com.other";
             info.type = "game";
             sdk.CrossAction(CrossActionType::Click, info, "menu");
         },
         {R"(crossAction("click","com.other","game","menu"))"},
         "CrossAction action=Click"},
    };
    for (const Case& c : cases) {
        logs().Clear();
        c.op();
        EXPECT_EQ(Calls(), c.calls) << c.line;
        EXPECT_TRUE(Logged(c.line)) << c.line;
        eng::JavaMessages::Clear();
    }
    // Calls without Java.
    logs().Clear();
    int inits = 0;
    sdk.InitSdk([&] { ++inits; }, {});
    sdk.SetInOutCallback({});
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Logged("[QarnGoogleSdk] InitSdk") && Logged("[QarnGoogleSdk] SetInOutCallback..."));
    // A cross action without a package or type sends nothing.
    sdk.CrossAction(CrossActionType::Show, CrossInfo{}, "menu");
    EXPECT_TRUE(Logged("crossInfo.package is empty"));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(Channel, OnCreateMakesTheReceiverKeptAcrossScenes) {
    Sdk();
    eng::GameObject* receiver = eng::GameObject::Find(QarnGoogleCallback::kObjectName);
    ASSERT_NE(receiver, nullptr);
    EXPECT_NE(receiver->GetComponent<QarnGoogleCallback>(), nullptr);
    EXPECT_TRUE(receiver->scene()->isPersistent());
    EXPECT_TRUE(Logged("[QarnGoogleSdk] OnCreate") && Logged("create (cadsdk_callback)") && Logged("[QarnGoogleSdk] OnCreate Done!"));
}

TEST_F(Channel, ActivityBridgeLogLines) {
    using B = AndroidActivityBridge;
    EXPECT_EQ(B::ParamLine("Call", "m", false), "Call methodName:m");
    EXPECT_EQ(B::ParamLine("Call", "m", false, std::string("a")), "Call methodName:m param:a");
    EXPECT_EQ(B::ParamLine("Call", "m", false, std::string("a"), std::string("b"), std::string("c"), std::string("d"), std::string("e")),
              "Call methodName:m param1:a param2:b param3：c param4：d param5：e");
    EXPECT_EQ(B::ParamLine("CallReturn", "m", true, std::string("a")), "CallReturn methodName:m param1:a");
    EXPECT_EQ(B::ParamLine("CallReturn", "m", true, std::string("a"), std::string("1")), "CallReturn methodName:m param1:a  param2:1");
    EXPECT_EQ(B::ParamLine("CallStatic", "m", false, std::string("a"), std::string("b"), std::string("c")),
              "CallStatic methodName:m param1:a param2:b param3：c");
    // Through a real call: int and bool arguments in their text forms.
    Sdk().LoadTopScores("b", LeaderboardTimeSpan::Daily, LeaderboardCollection::Public, 5, false, {});
    EXPECT_TRUE(Logged("[AndroidActivityBridge] Call methodName:loadTopScores param1:b param2:0 param3：0 param4：5 param5：False"));
}

TEST_F(Channel, PurchaseJsonPutsTheOfferTokenLastOnlyWhenGiven) {
    EXPECT_EQ(QarnGoogleSdk::PurchaseJson(199, "gems", "Gems", "A bag", std::nullopt),
              R"({"productId":"gems","productName":"Gems","productDesc":"A bag","price":199})");
    EXPECT_EQ(QarnGoogleSdk::PurchaseJson(199, "gems", "Gems", "A bag", std::string()),
              R"({"productId":"gems","productName":"Gems","productDesc":"A bag","price":199})");
    EXPECT_EQ(QarnGoogleSdk::PurchaseJson(199, "vip", "Vip", "", std::string("offer-1")),
              R"({"productId":"vip","productName":"Vip","productDesc":"","price":199,"offerToken":"offer-1"})");
    Sdk().Pay(199, "vip", "Vip", "", "offer-1");
    EXPECT_EQ(Calls(), std::vector<std::string>{R"(pay("{\"productId\":\"vip\",\"productName\":\"Vip\",\"productDesc\":\"\",\"price\":199,\"offerToken\":\"offer-1\"}"))"});
}

TEST_F(Channel, TrackSendsNumbersAsNumbersFlagsAsTextAndNoneAsOne) {
    const KVItems items{{"n", KVValue{}}, {"i", int32_t(3)}, {"l", int64_t(5000000000LL)}, {"f", 1.5f},
                        {"d", 0.25},      {"b", true},       {"s", std::string("x")}};
    const std::string expected = R"({"eventName":"run_end","data":{"n":1,"i":3,"l":5000000000,"f":1.5,"d":0.25,"b":"True","s":"x"},"level":2})";
    EXPECT_EQ(QarnGoogleSdk::EventJson("run_end", items, EventLevel::Level_2), expected);
    Sdk().Track("run_end", items, EventLevel::Level_2);
    EXPECT_EQ(Calls(), std::vector<std::string>{"track(" + nlohmann::json(expected).dump() + ")"});
    EXPECT_TRUE(Logged(R"(Track，eventName:run_end,items:{"n":1,"i":3)"));
}

TEST_F(Channel, NetworkWordsMapCaseBlind) {
    QarnGoogleSdk& sdk = Sdk();
    const std::pair<const char*, NetworkType> cases[] = {{"wifi", NetworkType::WIFI}, {"5G", NetworkType::_5G}, {"4g", NetworkType::_4G},
                                                         {"3G", NetworkType::_3G},     {"2G", NetworkType::_2G}, {"no", NetworkType::NO},
                                                         {"UNKNOWN", NetworkType::UnKnown}, {"LTE", NetworkType::UnKnown}};
    for (const auto& [word, type] : cases) {
        Script("getNetworkType", word);
        EXPECT_EQ(sdk.GetNetworkType(), type) << word;
    }
    // A failing Java call answers as an unknown network, with one error line.
    Script("getNetworkType", "throw");
    logs().Clear();
    EXPECT_EQ(sdk.GetNetworkType(), NetworkType::UnKnown);
    EXPECT_EQ(logs().Count("activity call failed"), 1u);
}

TEST_F(Channel, ProductsAreCachedAfterTheFirstGoodAnswer) {
    QarnGoogleSdk& sdk = Sdk();
    std::vector<std::string> answers;
    auto record = [&](bool ok, const std::vector<ProductInfo>& products) {
        std::string line = ok ? "ok" : "fail";
        for (const auto& p : products) line += " " + p.id.value_or("") + "=" + p.price.value_or("");
        answers.push_back(line);
    };
    sdk.RequestProductInfo(record);
    EXPECT_EQ(Calls(), std::vector<std::string>{"reqProductInfo()"});
    Deliver();
    EXPECT_EQ(Calls(), std::vector<std::string>{"getProductInfo()"});
    sdk.RequestProductInfo(record);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Logged("RequestProduct use cache:"));
    EXPECT_EQ(answers, (std::vector<std::string>{"ok first_purchase_discount=$0.99 first_purchase_base=$1.99",
                                                 "ok first_purchase_discount=$0.99 first_purchase_base=$1.99"}));
}

TEST_F(Channel, AnUnreadableProductListIsNotCachedAndFails) {
    QarnGoogleSdk& sdk = Sdk();
    std::vector<std::string> answers;
    auto record = [&](bool ok, const std::vector<ProductInfo>& products) { answers.push_back(fmt::format("{}:{}", ok, products.size())); };
    Script("getProductInfo", "throw");
    sdk.RequestProductInfo(record);
    Deliver();
    EXPECT_TRUE(Logged("解析商品信息失败:,返回空清单"));
    Script("getProductInfo", "");
    sdk.RequestProductInfo(record);
    Deliver();
    EXPECT_EQ(answers, (std::vector<std::string>{"false:0", "true:2"}));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"reqProductInfo()", "getProductInfo()", "reqProductInfo()", "getProductInfo()"}));
}

TEST_F(Channel, SubscriptionsHoldMillisecondsAndAnEmptyCacheAnswersAtOnce) {
    QarnGoogleSdk& sdk = Sdk();
    std::vector<SubscribeState> got;
    bool okSeen = false;
    sdk.RequestSubscribeStates([&](bool ok, const std::vector<SubscribeState>& s) { okSeen = ok, got = s; }, false);
    Send("OnSubResult", "True");
    ASSERT_TRUE(okSeen);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].productId, NullableText("vip_week"));
    EXPECT_EQ(got[0].expireTime, 1700000000LL * 1000);
    EXPECT_TRUE(Logged("OnSubResult json: True") && Logged("OnReqSubStateResult True"));

    // An unreadable answer caches an empty list; asked again without reqNew it answers at once.
    Script("getAllSubInfo", "throw");
    sdk.RequestSubscribeStates({}, true);
    Send("OnSubResult", "true");
    Calls();
    got = {SubscribeState{}};
    sdk.RequestSubscribeStates([&](bool ok, const std::vector<SubscribeState>& s) { okSeen = ok, got = s; }, false);
    EXPECT_TRUE(okSeen);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(Channel, PatchAdvertBoxBecomesPercentagesFromTheBottomLeft) {
    struct Case {
        float x, y, w, h, posx, posy;
    };
    for (const Case& c : {Case{0.1f, 0.7f, 0.3f, 0.2f, 10, 10}, Case{0.2f, 0.9f, 0.5f, 0.3f, 20, 0}, Case{1.5f, 0, 0.1f, 0.1f, 100, 90},
                          Case{-0.2f, 0.5f, 0.1f, 0.1f, 0, 40}}) {
        const PatchAdLayout l = PatchAdLayout::FromScreenBox("s", PatchAdType::Custom, c.x, c.y, c.w, c.h);
        EXPECT_NEAR(l.posx, c.posx, 1e-3) << c.x;
        EXPECT_NEAR(l.posy, c.posy, 1e-3) << c.y;
        EXPECT_NEAR(l.width, c.w * 100, 1e-3);
        EXPECT_NEAR(l.height, c.h * 100, 1e-3);
    }
    Sdk().ShowPatchAd("menu", PatchAdType::Bottom, 0.5f, 0.5f, 0.25f, 0.25f);
    EXPECT_EQ(Calls(), std::vector<std::string>{R"(showPatchAd("{\"sceneId\":\"menu\",\"type\":1,\"width\":25.0,\"height\":25.0,\"posx\":50.0,\"posy\":25.0}"))"});
    EXPECT_TRUE(Logged("ShowPatchAd 游戏端左上角位置：(0.5,0.5) --> SDK端左下角位置(50%,25%)"));
}

TEST_F(Channel, LoginAnswersByWaitingKind) {
    QarnGoogleSdk& sdk = Sdk();
    struct Case {
        const char* payload;
        const char* google;  // what a waiting LoginGoogle hears
        const char* plain;   // what a waiting Login hears
    };
    const Case cases[] = {
        {R"({"userId":"u1","username":"Rider","token":"t","userpic":"pic"})", "ok(u1,Rider)", "ok"},
        {R"({"userId":"u2"})", "ok(u2,u2)", "ok"},
        {"", "fail", "fail"},
        {"not json", "fail", "fail"},
        {R"({"userId":"test","username":"x"})", "fail", "ok"},
        {R"({"userId":"null"})", "fail", "ok"},
        {R"({"username":"x"})", "fail", "ok"},
    };
    for (const Case& c : cases) {
        std::string google, plain;
        sdk.LoginGoogle([&](const std::string& id, const std::string& name) { google = "ok(" + id + "," + name + ")"; },
                        [&] { google = "fail"; });
        sdk.Login([&] { plain = "ok"; }, [&] { plain = "fail"; });
        eng::JavaMessages::Clear();  // the host's own answers
        Send("OnLoginSuc", c.payload);
        EXPECT_EQ(google, c.google) << c.payload;
        EXPECT_EQ(plain, c.plain) << c.payload;
        // Nothing waits any more: a repeat reaches no one.
        google = plain = "";
        Send("OnLoginSuc", c.payload);
        EXPECT_EQ(google + plain, "") << c.payload;
    }
    EXPECT_EQ(sdk.GetSDKUserID(), NullableText("u2"));
    Calls();
}

TEST_F(Channel, RewardedVideoSequences) {
    QarnGoogleSdk& sdk = Sdk();
    struct Case {
        std::vector<const char*> events;
        const char* heard;
    };
    const Case cases[] = {
        {{"onAdShow", "onAdReward", "onAdClose"}, "success"},
        {{"onAdShow", "onAdClose"}, "fail"},
        {{"onAdShow", "onAdReward", "onAdReward", "onAdClose"}, "success"},
        {{"onAdFailed"}, "fail"},                     // failed before it showed
        {{"onAdShow", "onAdFailed", "onAdClose"}, "fail"},
        {{"onAdReady"}, ""},
    };
    for (const Case& c : cases) {
        std::string heard;
        sdk.ShowVideo("revive", [&] { heard += "success"; }, [&] { heard += "fail"; });
        eng::JavaMessages::Clear();
        for (const char* e : c.events) eng::JavaMessages::Post(QarnGoogleCallback::kObjectName, "OnAdResult",
                                                               fmt::format(R"({{"adType":"reward","eventType":"{}","adId":"revive"}})", e));
        Deliver();
        EXPECT_EQ(heard, c.heard) << c.events.size();
    }
    Calls();
}

TEST_F(Channel, RewardedInterstitialMarkClearsAtItsNextShow) {
    QarnGoogleSdk& sdk = Sdk();
    std::string heard;
    auto show = [&] {
        sdk.ShowRewardInters("spin", [&] { heard += "S"; }, [&] { heard += "F"; });
        eng::JavaMessages::Clear();
    };
    auto events = [&](std::initializer_list<const char*> list) {
        for (const char* e : list)
            eng::JavaMessages::Post(QarnGoogleCallback::kObjectName, "OnAdResult", fmt::format(R"({{"adType":"reward","eventType":"{}"}})", e));
        Deliver();
    };
    show();
    events({"onAdShow", "onAdReward", "onAdClose"});
    show();
    events({"onAdShow", "onAdClose"});
    EXPECT_EQ(heard, "SF");
    Calls();
}

TEST_F(Channel, InterstitialAndOtherAdvertEvents) {
    QarnGoogleSdk& sdk = Sdk();
    std::vector<std::string> heard;
    auto& video = VorlixADListener::VideoHandler();
    auto& banner = VorlixADListener::BannerHandler();
    auto& inter = VorlixADListener::InterHandler();
    auto t1 = banner.Add(AdResultEvent::OnAdClicked, [&] { heard.push_back("banner clicked"); });
    auto t2 = inter.Add(AdResultEvent::OnShowSuccess, [&] { heard.push_back("inter shown"); });
    auto t3 = inter.Add(AdResultEvent::OnAdClosed, [&] { heard.push_back("inter closed"); });
    auto t4 = video.Add(AdResultEvent::OnAdClicked, [&] { heard.push_back("video clicked"); });
    auto ad = [&](const char* type, const char* event) {
        eng::JavaMessages::Post(QarnGoogleCallback::kObjectName, "OnAdResult", fmt::format(R"({{"adType":"{}","eventType":"{}"}})", type, event));
    };
    sdk.ShowInterstitial("end", [&] { heard.push_back("onShow"); }, [&] { heard.push_back("onClose"); });
    Deliver();  // the host shows and closes it
    EXPECT_EQ(heard, (std::vector<std::string>{"onShow", "inter shown", "onClose", "inter closed"}));
    EXPECT_TRUE(Logged("插页关闭回调False"));
    heard.clear();
    ad("banner", "onAdClick");
    ad("reward", "onAdClick");
    ad("splash", "onAdShow");
    Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"video clicked"}));
    // An interstitial that fails before it shows is closed for its caller.
    heard.clear();
    Script("showInterstitialAd", "fail");
    sdk.ShowInters("end", [&] { heard.push_back("closed"); });
    Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"closed"}));
    // Unreadable payloads stop at their failure line.
    Send("OnAdResult", "[1]");
    EXPECT_TRUE(Logged("OnAdResult  error :"));
    banner.Remove(AdResultEvent::OnAdClicked, t1);
    inter.Remove(AdResultEvent::OnShowSuccess, t2);
    inter.Remove(AdResultEvent::OnAdClosed, t3);
    video.Remove(AdResultEvent::OnAdClicked, t4);
    Calls();
}

TEST_F(Channel, SnapshotResultsByTypeAndCode) {
    QarnGoogleSdk& sdk = Sdk();
    std::vector<std::string> heard;
    sdk.LoginGooglePlayGame([&](const LoginGooglePlayGameResult& r) {
        heard.push_back(fmt::format("login {} {} {} {}", int(r.code), r.playerId.value_or("-"), r.playerName.value_or("-"), r.failMsg.value_or("-")));
    });
    sdk.LoadSnapshot([&](const LoadSnapshotResult& r) {
        heard.push_back(fmt::format("load {} [{}] [{}]", int(r.code), r.data.value_or("-"), r.failMsg.value_or("-")));
    });
    sdk.SaveSnapshot("x", [&](const SaveSnapshotResult& r) { heard.push_back(fmt::format("save {} [{}]", int(r.code), r.failMsg.value_or("-"))); });
    sdk.LoadTopScores("best", LeaderboardTimeSpan::Daily, LeaderboardCollection::Public, 3, false, [&](const TopScoresLoadResult& r) {
        heard.push_back(fmt::format("top {} {} {}", int(r.code), r.leaderboardId.value_or("-"), r.infos.size()));
    });
    eng::JavaMessages::Clear();
    heard.clear();
    auto snap = [&](const char* type, const char* code, const std::string& data) {
        nlohmann::json j{{"type", type}, {"code", code}, {"data", data}};
        Send("OnSnapshotResult", j.dump());
    };
    snap("load", "8000", "{\"coins\":9}");
    snap("load", "1002", "broken");
    snap("load", "abc", "x");
    snap("save", "8001", "");
    snap("login", "2001", R"({"player_id":"p1","player_name":"Rider"})");
    snap("login", "2000", "denied");
    snap("login", "2001", "not json");
    snap("topScores", "8005", R"({"leaderboardId":"best","infos":[{"rank":"1"}]})");
    snap("active", "8003", "");
    EXPECT_EQ(heard, (std::vector<std::string>{"load 8000 [{\"coins\":9}] []", "load 1002 [] [broken]", "load 2000 [] [code is not a number: abc]",
                                               "save 8001 []", "login 2001 p1 Rider ", "login 2000   denied",
                                               "login 2000   not JSON: not json", "top 8005 best 1"}));
    EXPECT_TRUE(Logged("OnSnapshotResult login Exception: "));
    EXPECT_TRUE(Logged("OnSnapshotResult 未知type"));
    Send("OnSnapshotResult", "oops");
    EXPECT_TRUE(Logged("OnSnapshotResult error: not JSON"));
    Calls();
}

TEST_F(Channel, PurchaseStateAndRelay) {
    QarnGoogleSdk& sdk = Sdk();
    std::vector<std::string> relayed;
    VorlixSdkPayResult::SetHandler([&](bool ok, const std::string& id) { relayed.push_back(fmt::format("{}:{}", ok, id)); });
    Send("OnPaySuc", R"({"state":"TRUE","productId":"gems","cpOrderId":"o1","token":"secret-1"})");
    Send("OnPaySuc", R"({"state":true,"productId":"gems","cpOrderId":"o1","token":"secret-1"})");  // the same purchase again
    Send("OnPaySuc", R"({"productId":"gems","cpOrderId":"o2","code":"6","msg":"declined"})");
    Send("OnPaySuc", R"({"productId":"gems","cpOrderId":"o2","code":"6","msg":"declined"})");  // failures pass each time
    Send("OnPaySuc", "{broken");
    EXPECT_EQ(relayed, (std::vector<std::string>{"true:gems", "false:gems", "false:gems"}));
    EXPECT_TRUE(Logged("重复的支付结果"));
    EXPECT_TRUE(Logged("OnPaySuc  error :"));
    EXPECT_TRUE(Logged("支付结果=True，商品ID=gems，订单ID=o1，token=***，失败码=，失败信息="));
    for (const auto& r : logs().Records()) EXPECT_EQ(r.text.find("secret-1"), std::string::npos) << r.text;
    (void)sdk;
}

TEST_F(Channel, TokensAreMaskedEverywhere) {
    EXPECT_EQ(MaskTokens(R"({"token":"abc","offerToken": "x\"y","userId":"u"})"), R"({"token":"***","offerToken": "***","userId":"u"})");
    EXPECT_EQ(MaskTokens(R"(pay("{\"offerToken\":\"abc\"}"))"), R"(pay("{\"offerToken\":\"***\"}"))");
    Sdk().Pay(99, "vip", "Vip", "", "offer-secret");
    Deliver();  // the host's purchase with its token
    Sdk().Login({}, {});
    Deliver();
    for (const auto& r : logs().Records()) {
        EXPECT_EQ(r.text.find("offer-secret"), std::string::npos) << r.text;
        EXPECT_EQ(r.text.find("desktop-purchase-token"), std::string::npos) << r.text;
        EXPECT_EQ(r.text.find("desktop-login-token"), std::string::npos) << r.text;
    }
    EXPECT_TRUE(Logged("OnPaySuc {"));
    Calls();
}

TEST_F(Channel, FailingActivityCallsAnswerLikeAFailedJavaAnswer) {
    QarnGoogleSdk& sdk = Sdk();
    std::vector<std::string> heard;
    VorlixSdkPayResult::SetHandler([&](bool ok, const std::string& id) { heard.push_back(fmt::format("pay {}:{}", ok, id)); });
    for (const char* m : {"login", "pay", "reqProductInfo", "reqSubStatus", "reqRemoteConfig", "isEURegion", "requestAssetDelivery", "loadSnapshot"})
        Script(m, "throw");
    logs().Clear();
    sdk.Login({}, [&] { heard.push_back("login fail"); });
    sdk.Pay(1, "gems", "Gems", "");
    sdk.RequestProductInfo([&](bool ok, const std::vector<ProductInfo>&) { heard.push_back(fmt::format("products {}", ok)); });
    sdk.RequestSubscribeStates([&](bool ok, const std::vector<SubscribeState>&) { heard.push_back(fmt::format("subs {}", ok)); }, true);
    sdk.RequestRemoteConfig([&](const std::string& t) { heard.push_back("remote [" + t + "]"); });
    heard.push_back(fmt::format("eu {}", sdk.IsEURegion()));
    sdk.RequestAssetDelivery("bikes", [&](const std::string& code, const std::string&) { heard.push_back("pad " + code); });
    sdk.LoadSnapshot([&](const LoadSnapshotResult& r) { heard.push_back(fmt::format("load {}", int(r.code))); });
    EXPECT_EQ(heard, (std::vector<std::string>{"login fail", "pay false:gems", "products false", "subs false", "remote []", "eu false",
                                               "pad -100", "load 2000"}));
    EXPECT_EQ(logs().Count("activity call failed"), 8u);
    eng::JavaMessages::Clear();
    Calls();
}

TEST_F(Channel, CrossListNeedsEveryKey) {
    const std::string full = R"({"game_type":"t","game_name":"n","game_package":"p","game_pic":"u","game_text":"d","game_install":1,"game_weight":7})";
    auto list = QarnGoogleSdk::ParseCrossList("[" + full + "]");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].isInstall);
    EXPECT_EQ(list[0].weight, 7);
    EXPECT_TRUE(QarnGoogleSdk::ParseCrossList(R"([)" + full + R"(,{"game_type":"t","game_name":"n","game_package":"p","game_text":"d","game_install":1,"game_weight":7}])").empty());
    auto odd = QarnGoogleSdk::ParseCrossList(R"([{"game_type":5,"game_name":"n","game_package":"p","game_pic":"u","game_text":"d","game_install":"1","game_weight":9999999999}])");
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].type, NullableText(""));
    EXPECT_FALSE(odd[0].isInstall);
    EXPECT_EQ(odd[0].weight, 0);
    EXPECT_TRUE(QarnGoogleSdk::ParseCrossList("{}").empty());
}

TEST_F(Channel, RemoteConfigurationInOutAndBundleListing) {
    QarnGoogleSdk& sdk = Sdk();
    ASSERT_TRUE(host.CallStatic("setRemoteConfig", R"({"rc_ad":30})"));
    std::vector<std::string> heard;
    sdk.RequestRemoteConfig([&](const std::string& t) { heard.push_back("remote " + t); });
    sdk.SetInOutCallback([&](const std::string& t) { heard.push_back("inout " + t); });
    Deliver();
    engine->engine().SetPaused(true);
    engine->engine().SetPaused(false);
    Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{R"(remote {"rc_ad":30})", "inout out", "inout in"}));
    EXPECT_TRUE(Logged(R"(OnRemoteConfigResult:{"rc_ad":30})") && Logged("OnInOutResult ext: out"));
    ASSERT_TRUE(host.CallStatic("setAssetListing", "aa/Android", R"(["a.bundle","catalog.json","b.bundle","a.bundle"])"));
    EXPECT_EQ(sdk.GetAAAndroidBundleFiles(), (std::vector<std::string>{"a.bundle", "b.bundle"}));
    Calls();
}

TEST_F(Channel, AMissingAdvertMethodAnswersFalseWithOneErrorLine) {
    Vorlix::QarnAdBridge bridge;
    ASSERT_TRUE(bridge.IsBound());
    logs().Clear();
    EXPECT_FALSE(bridge.CallReturn<bool>("isSplashFlag"));
    EXPECT_EQ(logs().Count("advert bridge call failed: no method com.Cadrel.sdk.eng.helper.AdBridge.isSplashFlag()Z"), 1u);
    bridge.Call("showRewardAd", int32_t(3));
    EXPECT_EQ(logs().Count("advert bridge call failed"), 2u);
}

}  // namespace
}  // namespace androidtest
