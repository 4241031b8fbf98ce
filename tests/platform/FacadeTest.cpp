// Binding the channel, and what the facade adds on top of forwarding.

#include "PlatformFixture.h"

#include "platform/BaskSdkListener.h"
#include "platform/DemoSdk.h"
#include "platform/LocalHostCloudArchiveServer.h"
#include "platform/VorlixSdkGiftResult.h"

#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"

#include <fstream>

using namespace Vorlix;
using platformtest::Probe;

namespace {

// Stands in for the Google Play channel: records what reaches it.
class FakeChannel : public BaseSdk {
public:
    // The facade creates the channel itself from the class registry, so a test has no pointer of
    // its own; the constructor leaves the newest instance here.
    static inline FakeChannel* last = nullptr;
    // Static because it has to be set before the channel exists: OnCreate runs while the facade is
    // still binding, too early for a test to reach the instance.
    static inline std::function<void()> onCreateHook;

    FakeChannel() { last = this; }
    ~FakeChannel() override {
        // Clears the pointer only if it still refers to this object, so destroying an older
        // channel after a newer one was built does not lose the newer one.
        if (last == this) last = nullptr;
    }

    void OnCreate() override {
        ++creates;
        if (onCreateHook) onCreateHook();
    }
    // Succeeds at once and ignores the failure callback, so a silent InitSdk in a test means that
    // the call did not get as far as this channel.
    void InitSdk(Action success, Action) override {
        if (success) success();
    }
    // Keeps the callback instead of answering; the test calls it later, and so decides whether the
    // answer comes before or after the time-out.
    void RequestRemoteConfig(StringAction complete) override { pendingConfig = std::move(complete); }
    // The "4:" and "5:" prefixes record which overload was called, which the product id alone
    // would not show.
    void Pay(int, const std::string& productId, const std::string&, const std::string&) override { pays.push_back("4:" + productId); }
    void Pay(int, const std::string& productId, const std::string&, const std::string&, const std::string& token) override {
        pays.push_back("5:" + productId + ":" + token);
    }
    NullableText GetNetWorkCountryIso() override { return std::nullopt; }
    void Track(const std::string& eventName, const KVItems& items, EventLevel level) override {
        tracked.push_back({eventName, items, level});
    }
    void TrackUserProperty(const KVItems& items) override { userProperties.push_back(items); }
    // Answers synchronously from clubAnswer, before the call returns. The request list is replaced
    // rather than appended to, so it describes the latest call only.
    void GetWxGameClubData(const std::vector<std::pair<int64_t, std::string>>& list,
                           Action1<const std::optional<std::vector<GameClubDataByType>>&> success, StringAction) override {
        requestedClubTypes = list;
        if (success) success(clubAnswer);
    }

    struct Tracked {
        std::string eventName;
        KVItems items;
        EventLevel level;
    };
    int creates = 0;
    StringAction pendingConfig;
    std::vector<std::string> pays;
    std::vector<Tracked> tracked;
    std::vector<KVItems> userProperties;
    std::vector<std::pair<int64_t, std::string>> requestedClubTypes;
    // nullopt means that the channel returned no array at all, which the facade reports
    // differently from an array without the wanted type.
    std::optional<std::vector<GameClubDataByType>> clubAnswer;
};

// Can be created by the class registry but is neither a BaseSdk nor a pay listener, so creation
// works and the cast that follows it fails.
class NotAChannel : public eng::Creatable {};

class FacadeTest : public platformtest::PlatformFixture {
protected:
    void TearDown() override {
        // The hook is static and may capture a test's locals by reference, so it must not outlive
        // the test that set it.
        FakeChannel::onCreateHook = nullptr;
        PlatformFixture::TearDown();
    }
    // Registration and channel choice have to come before Instance(), because the first access is
    // what creates and binds the channel.
    FakeChannel& BindFake() {
        RegisterGoogleChannel<FakeChannel>();
        UseChannel(AppChannel::GooglePlay);
        VorlixSdk::Instance();
        EXPECT_NE(FakeChannel::last, nullptr);
        return *FakeChannel::last;
    }
};

// --- binding ------------------------------------------------------------------------------------

TEST_F(FacadeTest, ChannelWithRowBindsItsClassWithTheResultListenersAndTheLocalCloud) {
    FakeChannel& channel = BindFake();
    VorlixSdk& facade = VorlixSdk::Instance();
    EXPECT_EQ(facade.Sdk(), &channel);
    EXPECT_EQ(channel.creates, 1);
    ASSERT_NE(facade.SdkListener(), nullptr);
    // The channel and the facade must hold the same listener object; with two separate ones,
    // results reported by the channel would not reach the listeners checked below.
    EXPECT_EQ(channel.SdkListener().get(), facade.SdkListener());
    EXPECT_NE(dynamic_cast<VorlixSdkPayResult*>(facade.SdkListener()->PayListener()), nullptr);
    EXPECT_NE(dynamic_cast<VorlixSdkGiftResult*>(facade.SdkListener()->GiftListener()), nullptr);
    ASSERT_NE(facade.LocalCloudServer(), nullptr);
    EXPECT_TRUE(facade.LocalCloudServer()->IsRunning());
    EXPECT_EQ(facade.LocalCloudServer()->AutoSyncTime(), 30);
    EXPECT_TRUE(logs().Contains("[VorlixSdk] Channel:GooglePlay"));
    EXPECT_TRUE(logs().Contains("[VORLIX_KELDA_TOOL] 构建sdk实例 Vorlix.QarnGoogleSdk"));
    // The channel's row supplies the "g2" part; the test for a channel without a row gets
    // "unknown" in the same place.
    EXPECT_EQ(facade.GetVersionCode(), "1.0.0.230830_g2_release");
    EXPECT_EQ(eng::GameObject::Find("VorlixSdk"), &facade.gameObject());
}

TEST_F(FacadeTest, ChannelWithoutRowBindsTheDefaultChannel) {
    // UseChannel is not called, so the setting is still Android, which has no row. The facade
    // falls back to DemoSdk, logs an error and creates no result listener.
    VorlixSdk& facade = VorlixSdk::Instance();
    EXPECT_NE(dynamic_cast<DemoSdk*>(facade.Sdk()), nullptr);
    EXPECT_EQ(facade.SdkListener(), nullptr);
    EXPECT_TRUE(logs().Contains(eng::LogLevel::Error, "未绑定SDK Class Channel:Android 采用默认实现：DemoSdk"));
    EXPECT_EQ(facade.GetVersionCode(), "1.0.0.230830_unknown_release");
}

TEST_F(FacadeTest, BindingFailuresLeaveNoChannelAndSayWhy) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* line;
    };
    const Case cases[] = {
        {"channel class missing", [] {}, "找不到类 Vorlix.QarnGoogleSdk"},
        {"channel class of the wrong type", [] { eng::ClassRegistry::Global().Register<NotAChannel>(platformtest::kGoogleClass); },
         "Vorlix.QarnGoogleSdk 不可转为 BaseSdk,请检查是否引入Vorlix.QarnGoogleSdk"},
        {"pay listener of the wrong type",
         [] {
             // The channel class is valid here, so only the pay listener can fail. The facade must
             // still end up without a channel instead of keeping one that is half bound.
             RegisterGoogleChannel<FakeChannel>();
             eng::ClassRegistry::Global().Register<NotAChannel>(VorlixSdk::PAY_RESULT_CLASS_NAME);
         },
         "Vorlix.VorlixSdkPayResult 不可转为 IOnPayResult,请检查是否引入Vorlix.VorlixSdkPayResult"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Destroys the old engine before the registry changes and before the next engine is built.
        // Assigning the new one directly would construct it while the old one was still alive.
        engine.reset();
        eng::ClassRegistry::Global().Remove(platformtest::kGoogleClass);
        RegisterPlatformClasses(eng::ClassRegistry::Global());
        // After the engine, whose start-up registers the platform's own classes again (and the
        // real Google Play channel, which these cases replace or leave out).
        engine = std::make_unique<test::TestEngine>();
        eng::ClassRegistry::Global().Remove(platformtest::kGoogleClass);
        c.arrange();
        UseChannel(AppChannel::GooglePlay);
        VorlixSdk& facade = VorlixSdk::Instance();
        EXPECT_EQ(facade.Sdk(), nullptr);
        EXPECT_TRUE(logs().Contains(eng::LogLevel::Error, c.line));
        // Checked and unchecked operations still answer.
        EXPECT_FALSE(facade.GetVideoFlag());
        EXPECT_EQ(facade.GetAssetPath("pad_city"), "");
        Probe probe;
        // Without a channel neither callback runs, not even the failure one, so a caller cannot
        // rely on hearing back.
        facade.InitSdk(probe.A("success"), probe.A("fail"));
        EXPECT_EQ(probe.Log(), "");
    }
}

TEST_F(FacadeTest, CommandLineChannelOverridesTheSettings) {
    RegisterGoogleChannel<FakeChannel>();
    // The settings are left alone, so 11 can only take effect through the override. Clearing it
    // below brings back Android from the settings.
    VorlixSdk::SetChannelOverride(11);
    EXPECT_EQ(VorlixSdk::Channel(), AppChannel::GooglePlay);
    EXPECT_EQ(VorlixSdk::Instance().Sdk(), FakeChannel::last);
    VorlixSdk::SetChannelOverride(std::nullopt);
    EXPECT_EQ(VorlixSdk::Channel(), AppChannel::Android);
}

TEST_F(FacadeTest, FirstAccessFromInsideBindingGetsTheSameFacade) {
    VorlixSdk* inner = nullptr;
    // Runs inside the first Instance() call. The facade must already be reachable at that point,
    // otherwise this nested access would start building a second one.
    FakeChannel::onCreateHook = [&inner] { inner = &VorlixSdk::Instance(); };
    BindFake();
    EXPECT_EQ(inner, &VorlixSdk::Instance());
    int facades = 0;
    // Adds one for each persistent root named "VorlixSdk"; comparing the pointers alone would miss
    // a stray second object.
    for (eng::GameObject* root : engine->scenes().Persistent().RootObjects()) facades += root->name() == "VorlixSdk";
    EXPECT_EQ(facades, 1);
}

TEST_F(FacadeTest, SetInstanceNullForgetsOnlyTheReference) {
    VorlixSdk& first = VorlixSdk::Instance();
    VorlixSdk::SetInstanceNull();
    EXPECT_FALSE(VorlixSdk::HasInstance());
    // Different addresses prove something only while the first facade is still alive, since the
    // memory of a destroyed one could be reused.
    EXPECT_NE(&VorlixSdk::Instance(), &first);
}

// Android reads the marker from the app's own data folder only; the desktop build never does.
TEST_F(FacadeTest, DebugMarkerCountsOnlyOnAndroidInTheAppsOwnDataFolder) {
    std::filesystem::path app = dataFolder / "a" / "b" / "c" / "d";
    std::filesystem::create_directories(app);
    // The temporary stream closes at the end of the statement, so the marker is on disk before the
    // check. It lies above the app folder and must not be found by searching parent folders.
    std::ofstream(dataFolder / VorlixSdk::kDebugMarkerFile) << "x";  // four levels above
    EXPECT_FALSE(VorlixSdk::DebugMarkerFound(true, app));
    std::ofstream(app / VorlixSdk::kDebugMarkerFile) << "x";
    EXPECT_TRUE(VorlixSdk::DebugMarkerFound(true, app));
    // The marker is still in the app folder here, so the platform flag alone decides the answer.
    EXPECT_FALSE(VorlixSdk::DebugMarkerFound(false, app));

    // Set before the facade is created, so that start-up sees a folder that does contain the
    // marker and still leaves LOG_MODE off.
    eng::SystemInfo::SetDataFolder(app);
    VorlixSdk::Instance();
    EXPECT_FALSE(VorlixSdk::LOG_MODE) << "this build is not Android";
    EXPECT_FALSE(logs().Contains("开启动态调试模式"));
    VorlixSdk::Log("quiet");
    EXPECT_FALSE(logs().Contains("[VORLIX_KELDA] quiet"));
}

// --- remote configuration ------------------------------------------------------------------------

TEST_F(FacadeTest, RemoteConfigAnswersOnceBeforeTheTimeOut) {
    FakeChannel& channel = BindFake();
    Probe probe;
    VorlixSdk::Instance().RequestRemoteConfig(probe.S("complete"), 1.0f);
    engine->StepTime(0.5f);
    // Stops the test here if the request did not reach the channel, because calling an empty
    // std::function throws.
    ASSERT_TRUE(channel.pendingConfig);
    channel.pendingConfig("{\"rc_ad\":5}");
    // Brings the total to 1.5 against a limit of 1.0. The time-out has to be void once the answer
    // has arrived, or complete would run a second time.
    engine->StepTime(1.0f);
    EXPECT_EQ(probe.Log(), "complete({\"rc_ad\":5})");
}

TEST_F(FacadeTest, RemoteConfigTimesOutInScaledTimeAndIgnoresALateAnswer) {
    FakeChannel& channel = BindFake();
    Probe probe;
    VorlixSdk::Instance().RequestRemoteConfig(probe.S("complete"), 1.0f);
    eng::Time::SetTimeScale(0);
    // Twice the limit passes with the time scale at 0, so a time-out that counted unscaled time
    // would fire here.
    engine->StepTime(2.0f);
    EXPECT_EQ(probe.Log(), "") << "paused game time does not run the time-out";
    eng::Time::SetTimeScale(1);
    engine->StepTime(1.1f);
    // A time-out is reported through the same callback with empty text, so the receiver must
    // accept an empty configuration.
    EXPECT_EQ(probe.Log(), "complete()");
    channel.pendingConfig("{\"late\":1}");
    EXPECT_EQ(probe.Log(), "complete()");
}

// --- analytics --------------------------------------------------------------------------------

TEST_F(FacadeTest, TrackWithoutValueSendsOne) {
    FakeChannel& channel = BindFake();
    VorlixSdk& facade = VorlixSdk::Instance();
    // An empty KVValue stands for "no value given" and is sent as the integer 1, so the event
    // still carries a usable item.
    facade.Track("levels", "level_begin", KVValue{}, EventLevel::Level_2);
    facade.DotEvent("levels", "id", 7, EventLevel::Level_0);
    // The flat list is paired into mode = boss. No level is passed, and the event arrives with
    // Level_0.
    facade.DoEventMultiple("levels", std::vector<KVValue>{std::string("mode"), std::string("boss")});
    ASSERT_EQ(channel.tracked.size(), 3u);
    EXPECT_EQ(channel.tracked[0].items, (KVItems{{"level_begin", int32_t(1)}}));
    EXPECT_EQ(channel.tracked[0].level, EventLevel::Level_2);
    EXPECT_EQ(channel.tracked[1].items, (KVItems{{"id", int32_t(7)}}));
    EXPECT_EQ(channel.tracked[2].items, (KVItems{{"mode", std::string("boss")}}));
    EXPECT_EQ(channel.tracked[2].level, EventLevel::Level_0);
}

TEST_F(FacadeTest, ObjectsToKvItemsPairsUpElements) {
    struct Case {
        const char* what;
        std::vector<KVValue> in;
        KVItems out;
    };
    // Elements are read two at a time as key and value. In the second case ("", 1) and (null, 2)
    // are dropped for their keys, while ("k", null) stays: a null value is allowed, a null key is
    // not. In the third, false becomes the key "False".
    const Case cases[] = {
        {"five elements: two pairs, the fifth ignored",
         {std::string("a"), 1, std::string("b"), 2.5, std::string("c")},
         {{"a", 1}, {"b", 2.5}}},
        {"empty and null keys skip their pair", {std::string(""), 1, KVValue{}, 2, std::string("k"), KVValue{}}, {{"k", KVValue{}}}},
        {"keys are text forms", {7, true, false, std::string("x")}, {{"7", true}, {"False", std::string("x")}}},
        {"a repeated key keeps the last value", {std::string("k"), 1, std::string("k"), 2}, {{"k", 2}}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(VorlixSdk::ObjectsToKvItems(c.in), c.out) << c.what;
}

TEST_F(FacadeTest, UserPropertiesPassOnlyWhileEnabled) {
    FakeChannel& channel = BindFake();
    VorlixSdk& facade = VorlixSdk::Instance();
    facade.TrackUserProperty("first_inters", KVValue(std::string("win")));
    facade.SetUserProperty(std::vector<KVValue>{std::string("k"), 2});
    VorlixSdk::UserPropertyIsEnable = false;
    VorlixSdk::LOG_MODE = true;
    // Dropped by the facade before it reaches the channel, so just the two earlier calls are
    // counted below. LOG_MODE is on for the message about the skipped report.
    facade.TrackUserProperty(KVItems{{"dropped", 1}});
    ASSERT_EQ(channel.userProperties.size(), 2u);
    EXPECT_EQ(channel.userProperties[0], (KVItems{{"first_inters", std::string("win")}}));
    EXPECT_EQ(channel.userProperties[1], (KVItems{{"k", 2}}));
    EXPECT_TRUE(logs().Contains("[VorlixSdk] 用户属性开关已关闭，略过上报"));
}

// --- forwarding with extras ------------------------------------------------------------------------

TEST_F(FacadeTest, PayWithoutOfferTokenUsesTheFourValueForm) {
    FakeChannel& channel = BindFake();
    VorlixSdk& facade = VorlixSdk::Instance();
    facade.Pay(1, "a", "xx", "yy");
    // An empty token counts as no token, so "b" takes the same overload as "a"; only "c", with
    // real text, uses the longer form.
    facade.Pay(1, "b", "xx", "yy", std::string());
    facade.Pay(1, "c", "xx", "yy", std::string("tok"));
    EXPECT_EQ(channel.pays, (std::vector<std::string>{"4:a", "4:b", "5:c:tok"}));
}

TEST_F(FacadeTest, NullTextsFromTheChannelBecomeSafeAnswers) {
    BindFake();
    // The fake returns nullopt, and the facade turns it into an empty string, so callers need no
    // null check.
    EXPECT_EQ(VorlixSdk::Instance().GetNetWorkCountryIso(), "");
}

TEST_F(FacadeTest, ClubDataPickersFindTheirType) {
    FakeChannel& channel = BindFake();
    VorlixSdk& facade = VorlixSdk::Instance();
    struct Case {
        const char* what;
        std::optional<std::vector<GameClubDataByType>> answer;
        std::string expected;
    };
    // The picker looks for type 4, so {1, 10}, {4, 99} gives 99. A list without type 4 and a
    // missing list both fail, each with its own message.
    const Case cases[] = {
        {"type present", std::vector<GameClubDataByType>{{1, 10}, {4, 99}}, "success(99)"},
        {"type missing", std::vector<GameClubDataByType>{{1, 10}, {6, 3}}, "fail(找不到匹配数据)"},
        {"no array", std::nullopt, "fail(返回数据为null)"},
    };
    for (const Case& c : cases) {
        channel.clubAnswer = c.answer;
        Probe probe;
        facade.GetWxGameClubDataPostLikeNumber([&probe](int64_t v) { probe.calls.push_back("success(" + std::to_string(v) + ")"); },
                                               probe.S("fail"));
        EXPECT_EQ(probe.Log(), c.expected) << c.what;
        // The picker asks the channel for its own type only, not for the full set to filter
        // afterwards.
        ASSERT_EQ(channel.requestedClubTypes.size(), 1u);
        EXPECT_EQ(channel.requestedClubTypes[0].first, 4);
    }
}

TEST_F(FacadeTest, RewardedVideoResultsReachTheStoredCallbacksAndTheEvent) {
    VorlixSdk& facade = VorlixSdk::Instance();
    Probe probe;
    int rewards = 0;
    VorlixSdk::OnVideoRewardSuccessEvent.Add([&rewards] { ++rewards; });
    facade.ShowVideo("menu", probe.A("success"), probe.A("fail"));  // the default channel fails at once
    facade.OnRewardVideoCallBack(true);
    // The stored callbacks survive being used: after the immediate failure, true and false still
    // reach the same pair, giving fail, success, fail. Only the true result raises the reward
    // event.
    facade.OnRewardVideoCallBack(false);
    EXPECT_EQ(probe.Log(), "fail,success,fail");
    EXPECT_EQ(rewards, 1);

    Probe inters;
    facade.ShowInters("end", inters.A("onClose"));
    // The default channel has already closed the ad inside ShowInters, so this code produces the
    // second onClose through the stored callback.
    facade.OnExtraCallBack(VorlixSdk::CallBackCode::IntersOnClose, "");
    EXPECT_EQ(inters.Log(), "onClose,onClose");
}

TEST_F(FacadeTest, DeprecatedFlagNamesAlwaysSayWhatToUse) {
    // LOG_MODE is not switched on here, unlike in the tests that check optional messages; these
    // hints must appear without it.
    VorlixSdk::Instance().HasVideo();
    VorlixSdk::Instance().HasInters();
    VorlixSdk::Instance().HasBigNative();
    EXPECT_TRUE(logs().Contains("[SDK调用成功] HasVideo 已过时 请改用 GetVideoFlag"));
    EXPECT_TRUE(logs().Contains("[SDK调用成功] HasInters 已过时 请改用 GetIntersFlag"));
    EXPECT_TRUE(logs().Contains("[SDK调用成功] HasBigNative 已过时,请改用GetBigNativeFlag"));
}

TEST_F(FacadeTest, DelayedCallsWaitInScaledTime) {
    VorlixSdk& facade = VorlixSdk::Instance();
    Probe probe;
    // The longer wait is started first, so the order in the probe shows that calls run by their
    // due time and not by the order they were requested.
    facade.WaitTo(1.0f, probe.A("waited"));
    facade.StartDelayedCallback(0.5f, probe.A("delayed"));
    VorlixSdk::LOG_MODE = true;
    // A null callback is reported at the call itself, before any time is stepped.
    facade.StartDelayedCallback(0.5f, nullptr);
    EXPECT_TRUE(logs().Contains("Callback is null. No action will be executed."));
    engine->StepTime(0.6f);
    EXPECT_EQ(probe.Log(), "delayed");
    // The total is now 1.1, past the 1.0 wait; the earlier step to 0.6 passed only the 0.5 delay.
    engine->StepTime(0.5f);
    EXPECT_EQ(probe.Log(), "delayed,waited");
}

TEST_F(FacadeTest, LocalCloudServesTheCloudOperations) {
    BindFake();
    VorlixSdk& facade = VorlixSdk::Instance();
    // The fake channel overrides no cloud operation, so this round trip depends on the local
    // server that binding started.
    facade.CloudArchive_SetData("slot", 3, "{\"coins\":10}");
    Probe probe;
    facade.CloudArchive_GetData("slot", [&probe](const CloudArchiveGetDateResult& r) {
        probe.calls.push_back(r.Key + ":" + std::to_string(r.Version) + ":" + r.Content);
    }, probe.S("fail"));
    // The read answers without stepping the engine, and key, version and content all come back as
    // they were written.
    EXPECT_EQ(probe.Log(), "slot:3:{\"coins\":10}");
    // The archive is also written to the preferences, not just held in the server's memory.
    EXPECT_TRUE(eng::Preferences::Current().HasKey(LocalHostCloudArchiveServer::kPrefsKey));
}

}  // namespace
