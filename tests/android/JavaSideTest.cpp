// The Java side as the channel reaches it: every activity and advert-bridge method by its exact
// signature on the real jar, recorded by the desktop host with its arguments.

#include "AndroidFixture.h"

#include "engine/java/JavaVm.h"

namespace androidtest {
namespace {

using eng::JavaText;

// Adds nothing to the base class; it gives the test a suite name of its own while keeping the
// fixture's host and Calls().
class JavaSide : public AndroidFixture {};

// Two tables are walked the same way, first for the activity and then for the advert bridge. A
// case makes its call and compares Calls() with a list holding just its own record, so it passes
// only if Calls() leaves out what earlier cases recorded. A last call with a mismatched argument
// covers the failing path.
TEST_F(JavaSide, EveryActivityAndAdvertMethodAnswersByItsSignature) {
    // The first comparison already expects exactly one record, so the host is reset before
    // anything else is called.
    ASSERT_TRUE(host.CallStatic("reset"));
    auto player = eng::JavaClass::Find(eng::JavaNames::kPlayerClass);
    ASSERT_TRUE(player) << player.error;
    auto activityField = player.value.GetStaticObjectField(eng::JavaNames::kActivityField, eng::JavaNames::kActivitySignature);
    ASSERT_TRUE(activityField && !activityField.value.IsNull()) << activityField.error;
    const eng::JavaObject activity = activityField.value;

    // One row: the text the host should record, which doubles as the failure message, and the call
    // itself, held back until the loop runs it.
    struct Case {
        std::string record;
        std::function<bool()> call;
    };
    const std::string s = "s";
    // The inner lambda captures by value, so it keeps its own copy of the arguments after this
    // helper has returned. Without a template argument the call asks for a void method, the V that
    // ends the signature checked at the bottom of the test.
    auto v = [&](auto... a) { return [=] { return activity.Call(a...).Ok(); }; };
    // The return type is part of what a JNI method is looked up by, so a text getter needs this
    // helper and not v. Ok() tells that the call went through; the returned text is not compared.
    auto t = [&](auto... a) { return [=] { return activity.Call<JavaText>(a...).Ok(); }; };
    auto b = [&](auto... a) { return [=] { return activity.Call<bool>(a...).Ok(); }; };
    // The C++ argument types pick the Java parameter types. The score "42" goes over as text and
    // is recorded in quotes, while int32_t(5) goes over as an int and is recorded bare.
    const std::vector<Case> activityCases = {
        {"login()", v("login")},
        {R"(pay("{}"))", v("pay", "{}")},
        {"reqProductInfo()", v("reqProductInfo")},
        {"getProductInfo()", t("getProductInfo")},
        {"reqSubStatus()", v("reqSubStatus")},
        {"getAllSubInfo()", t("getAllSubInfo")},
        {"skipSub()", v("skipSub")},
        {"showReviewAlert()", v("showReviewAlert")},
        {R"(startAppStore("pkg"))", v("startAppStore", "pkg")},
        {R"(track("{}"))", v("track", "{}")},
        {R"(trackUserSet("{}"))", v("trackUserSet", "{}")},
        {"getNetworkType()", t("getNetworkType")},
        {"reqRemoteConfig()", v("reqRemoteConfig")},
        {"showPrivacyOptions()", v("showPrivacyOptions")},
        {"isEURegion()", b("isEURegion")},
        {"openWifiSettings()", v("openWifiSettings")},
        {"openPhoneSettings()", v("openPhoneSettings")},
        {R"(phoneVibrate("light"))", v("phoneVibrate", "light")},
        {"getDeviceInfo()", t("getDeviceInfo")},
        {"loginGooglePlayGame()", v("loginGooglePlayGame")},
        {"loadSnapshot()", v("loadSnapshot")},
        {R"(saveSnapshot("data"))", v("saveSnapshot", "data")},
        {R"(submitScore("board","42"))", v("submitScore", "board", "42")},
        {R"(showLeaderboard("board"))", v("showLeaderboard", "board")},
        {R"(loadCurrentPlayerLeaderboardScore("board",1,3))", v("loadCurrentPlayerLeaderboardScore", "board", int32_t(1), int32_t(3))},
        {R"(loadTopScores("board",2,0,10,true))", v("loadTopScores", "board", int32_t(2), int32_t(0), int32_t(10), true)},
        {"showAchievements()", v("showAchievements")},
        {R"(unlockAchievement("a1"))", v("unlockAchievement", "a1")},
        {R"(incrementAchievement("a1",5))", v("incrementAchievement", "a1", int32_t(5))},
        {"isPushPermission()", b("isPushPermission")},
        {"openPush()", v("openPush")},
        {R"(getRewardMessage("k"))", t("getRewardMessage", "k")},
        {R"(getCrossList("t",3))", t("getCrossList", "t", int32_t(3))},
        {R"(crossAction("click","pkg","t","scene"))", v("crossAction", "click", "pkg", "t", "scene")},
        {"getUpdateInfo()", t("getUpdateInfo")},
        {"startUpdate()", v("startUpdate")},
        {R"(requestAssetDelivery("pad_x"))", v("requestAssetDelivery", "pad_x")},
        {R"(getAssetPath("pad_x"))", t("getAssetPath", "pad_x")},
        {R"(removePack("pad_x"))", v("removePack", "pad_x")},
        {R"(cancelPack("pad_x"))", v("cancelPack", "pad_x")},
    };
    // Catches a row lost while the table is edited; adding or removing a method means changing
    // this number too.
    ASSERT_EQ(activityCases.size(), 40u);
    for (const Case& c : activityCases) {
        EXPECT_TRUE(c.call()) << c.record;
        // Comparing the whole list, not searching it, also fails a call that was recorded twice.
        EXPECT_EQ(Calls(), std::vector<std::string>{c.record});
    }

    auto bridgeClass = eng::JavaClass::Find("com.Cadrel.sdk.eng.helper.AdBridge");
    ASSERT_TRUE(bridgeClass) << bridgeClass.error;
    auto instance = bridgeClass.value.CallStaticObject("getInstance", "Lcom/Cadrel/sdk/eng/helper/AdBridge;");
    ASSERT_TRUE(instance) << instance.error;
    const eng::JavaObject bridge = instance.value;
    auto bv = [&](auto... a) { return [=] { return bridge.Call(a...).Ok(); }; };
    auto bb = [&](auto... a) { return [=] { return bridge.Call<bool>(a...).Ok(); }; };
    const std::vector<Case> bridgeCases = {
        {R"(showRewardAd("scene"))", bv("showRewardAd", "scene")},
        {"isRewardFlag()", bb("isRewardFlag")},
        {R"(showRewardInterstitialAd("scene"))", bv("showRewardInterstitialAd", "scene")},
        {"isRewardIntersFlag()", bb("isRewardIntersFlag")},
        {R"(showInterstitialAd("scene"))", bv("showInterstitialAd", "scene")},
        {"isIntersFlag()", bb("isIntersFlag")},
        {"showBannerAd()", bv("showBannerAd")},
        {"hideBannerAd()", bv("hideBannerAd")},
        {R"(showNativeAd("scene"))", bv("showNativeAd", "scene")},
        {"hideNativeAd()", bv("hideNativeAd")},
        {"isNativeFlag()", bb("isNativeFlag")},
        {R"(showTemplateAd("scene"))", bv("showTemplateAd", "scene")},
        {"hideTemplateAd()", bv("hideTemplateAd")},
        {"isTemplateFlag()", bb("isTemplateFlag")},
        {R"(showPatchAd("{}"))", bv("showPatchAd", "{}")},
        {"hidePatchAd()", bv("hidePatchAd")},
        {"getPatchFlag()", bb("getPatchFlag")},
    };
    ASSERT_EQ(bridgeCases.size(), 17u);
    for (const Case& c : bridgeCases) {
        EXPECT_TRUE(c.call()) << c.record;
        EXPECT_EQ(Calls(), std::vector<std::string>{c.record});
    }

    // A wrong argument kind is a missing method, answered as an error naming the signature.
    auto wrong = activity.Call("incrementAchievement", "a1", "5");
    EXPECT_FALSE(wrong);
    // Two text arguments and no template argument give two String parameters and a void return,
    // while the row that works passes an int second.
    EXPECT_NE(wrong.error.find("incrementAchievement(Ljava/lang/String;Ljava/lang/String;)V"), std::string::npos) << wrong.error;
    // The failed call must not have reached the Java method, so nothing was recorded.
    EXPECT_TRUE(Calls().empty());
    eng::JavaMessages::Clear();
}


}  // namespace
}  // namespace androidtest
