// The neutral answers of all 162 channel operations, on the default channel and through the
// facade when no channel could be bound: which callbacks fire, in which order, and what comes back.

#include "PlatformFixture.h"

#include "platform/DemoSdk.h"
#include "platform/SdkDevice.h"

#include "engine/app/Screen.h"

#include <functional>
#include <set>

using namespace Vorlix;
using platformtest::Probe;

namespace {

// The Ans overloads turn each kind of answer into text, so one table can compare them all as
// strings. Hand them a std::string and not a literal: a char pointer converts to bool before it
// converts to std::string and would print as true.
std::string Ans(bool v) { return v ? "true" : "false"; }
std::string Ans(int v) { return std::to_string(v); }
std::string Ans(float v) { return fmt::format("{}", v); }
// The quotes keep an empty text apart from a missing one and from a probe log in which nothing
// happened.
std::string Ans(const std::string& v) { return "\"" + v + "\""; }
// Null is its own answer: for GetSDKUserPicUrl the channel gives an empty text and the facade
// null, and the table tells the two apart.
std::string Ans(const NullableText& v) { return v ? Ans(*v) : "null"; }
// Enumerations are printed by value, so the table pins the numbers that callers may store or send,
// such as -1 for the channel name, and not their spelling in the code.
std::string Ans(ChannelName v) { return Ans(int(v)); }
std::string Ans(DeviceType v) { return Ans(int(v)); }
std::string Ans(NetworkType v) { return Ans(int(v)); }
std::string Ans(const eng::Vec2& v) { return fmt::format("{}x{}", v.x, v.y); }
std::string Ans(const ScreenRect& r) { return fmt::format("{},{},{},{}", r.x, r.y, r.width, r.height); }
// GAID and gaid are separate optional fields and both are printed, so filling only one of them
// would show as null in the other.
std::string Ans(const DeviceInfo& d) { return "GAID=" + d.GAID.value_or("null") + " gaid=" + d.gaid.value_or("null"); }
// Takes a reference and only looks at whether a button exists; ownership stays with the caller.
std::string Ans(const std::unique_ptr<IWXGameClubBtn>& b) { return b ? "button" : "null"; }
std::string Ans(const std::optional<FeedDirectPlayInfo>& f) { return f ? "info" : "null"; }
// Prints the size alone, so [0] means an empty list. The entries themselves aren't compared, which
// would hide a wrong element if a default ever returned one.
template <class T>
std::string Ans(const std::vector<T>& v) {
    return "[" + std::to_string(v.size()) + "]";
}

// One operation: how to call it on a channel and on the facade, and the answers expected.
struct Row {
    // Printed when an answer differs and used to count the operations, so it has to be unique.
    // Overloads carry a suffix for that reason, as in Pay(4) and Pay(5).
    std::string name;
    // Returns the operation's own result as text or, where the answer comes through callbacks,
    // what the probe noted. Two functions are needed because the channel and the facade are
    // separate types whose signatures sometimes differ.
    std::function<std::string(BaseSdk&, Probe&)> onChannel;
    std::function<std::string(VorlixSdk&, Probe&)> onFacade;
    // An empty text means that no callback was noted; for an operation that returns text, an empty
    // result would appear as two quotes instead.
    std::string channelAnswer;
    std::string facadeAnswer;
};

// Most operations have the same call on both.
template <class F>
Row Same(std::string name, F call, std::string channelAnswer, std::string facadeAnswer) {
    // The same generic lambda is stored twice and compiled once for BaseSdk and once for
    // VorlixSdk. The operation therefore needs the same name and fitting arguments on both, or the
    // table won't compile; those that differ are written out as a Row.
    return Row{std::move(name), call, call, std::move(channelAnswer), std::move(facadeAnswer)};
}
template <class F>
Row Same(std::string name, F call, std::string answer) {
    // The one answer goes into both columns, for operations where having no channel makes no
    // difference.
    return Same(std::move(name), call, answer, answer);
}

// Calls that only log: nothing fires, nothing comes back.
template <class F>
Row Quiet(std::string name, F call) {
    // The probe's log is returned even though nothing should be in it, so a callback noted by one
    // of these operations turns the empty answer into a visible difference.
    return Same(std::move(name), [call](auto& s, Probe& p) { call(s, p); return p.Log(); }, "");
}

// Holds what varies between runs as arguments: the device id, and whether the facade's edition
// counts as overseas, which changes IsSeaApp and GetIp. The flag touches only the facade column,
// so a run over the channel may pass either value.
std::vector<Row> Rows(const std::string& id, bool facadeSea) {
    // Quoted once here, since the three rows that return the id as text expect the same form.
    // GetDeviceInfo prints it without quotes and uses the plain id.
    const std::string idText = Ans(id);
    // Read while the table is built, whereas the calls run later. Build the table in the test that
    // uses it, so that the size and safe area expected are those of the same screen.
    const eng::Vec2 screen(float(eng::Screen::width()), float(eng::Screen::height()));
    // The order of the rows matters where they share state. GetKeys expects no keys and GetData an
    // unknown slot, so both have to come before CloudArchive_SetData, which writes to the same
    // store. A row that changes something belongs after those that expect it untouched.
    return {
        // life cycle and sign-in
        Row{"OnCreate", [](BaseSdk& s, Probe& p) { s.OnCreate(); return p.Log(); }, [](VorlixSdk&, Probe& p) { return p.Log(); }, "", ""},
        Same("InitSdk", [](auto& s, Probe& p) { s.InitSdk(p.A("success"), p.A("fail")); return p.Log(); }, "success", ""),
        Same("LoginGoogle", [](auto& s, Probe& p) {
            // Both arguments go into the entry, which pins their order and text and not merely the
            // fact that success was called. A facade without a channel is expected to call neither
            // side, so a caller can't count on an answer there.
            s.LoginGoogle([&p](const std::string& a, const std::string& b) { p.calls.push_back("success(" + a + "," + b + ")"); }, p.A("fail"));
            return p.Log(); }, "success(12345353w4,sufjbsjf)", ""),
        Same("Login", [](auto& s, Probe& p) { s.Login(p.A("success"), p.A("fail")); return p.Log(); }, "success", ""),
        // adverts
        Same("ShowVideo", [](auto& s, Probe& p) { s.ShowVideo("menu", p.A("success"), p.A("fail")); return p.Log(); }, "fail", ""),
        Row{"HasVideo", [](BaseSdk& s, Probe&) { return Ans(s.HasVideo()); }, [](VorlixSdk& s, Probe&) { return Ans(s.GetVideoFlag()); }, "false", "false"},
        Same("IsClickTriggerVideo", [](auto& s, Probe&) { return Ans(s.IsClickTriggerVideo()); }, "false"),
        Row{"HasInters", [](BaseSdk& s, Probe&) { return Ans(s.HasInters()); }, [](VorlixSdk& s, Probe&) { return Ans(s.GetIntersFlag()); }, "false", "false"},
        Same("ShowInters", [](auto& s, Probe& p) { s.ShowInters("end", p.A("onClose")); return p.Log(); }, "onClose", ""),
        Same("ShowInterstitial", [](auto& s, Probe& p) { s.ShowInterstitial("end", p.A("onShow"), p.A("onClose")); return p.Log(); }, "onShow,onClose", ""),
        Quiet("ShowBanner", [](auto& s, Probe&) { s.ShowBanner(BannerType::Top); }),
        Quiet("HideBanner", [](auto& s, Probe&) { s.HideBanner(); }),
        Row{"HasBigNative", [](BaseSdk& s, Probe&) { return Ans(s.HasBigNative()); }, [](VorlixSdk& s, Probe&) { return Ans(s.GetBigNativeFlag()); }, "false", "false"},
        Quiet("HideBigNative", [](auto& s, Probe&) { s.HideBigNative(); }),
        Quiet("ShowBigNative", [](auto& s, Probe&) { s.ShowBigNative("menu"); }),
        Row{"HasNative", [](BaseSdk& s, Probe&) { return Ans(s.HasNative()); }, [](VorlixSdk& s, Probe&) { return Ans(s.GetNativeFlag()); }, "false", "false"},
        Quiet("ShowNativeAd(scene)", [](auto& s, Probe&) { s.ShowNativeAd("menu"); }),
        Same("ShowNativeAd(scene, onClose)", [](auto& s, Probe& p) { s.ShowNativeAd("menu", p.A("onClose")); return p.Log(); }, "onClose", ""),
        Quiet("HideNative", [](auto& s, Probe&) { s.HideNative(); }),
        Quiet("ShowFloatIconAd", [](auto& s, Probe&) { s.ShowFloatIconAd(0.5f, 0.5f); }),
        Quiet("HideFloatIcon", [](auto& s, Probe&) { s.HideFloatIcon(); }),
        Same("GetTemplateAdFlag", [](auto& s, Probe&) { return Ans(s.GetTemplateAdFlag()); }, "false"),
        Quiet("ShowTemplateAd", [](auto& s, Probe&) { s.ShowTemplateAd("menu"); }),
        Quiet("HideTemplateAd", [](auto& s, Probe&) { s.HideTemplateAd(); }),
        Same("GetNativeIconFlag", [](auto& s, Probe&) { return Ans(s.GetNativeIconFlag()); }, "false"),
        Quiet("ShowNativeIcon", [](auto& s, Probe&) { s.ShowNativeIcon("menu", 1, 2); }),
        Quiet("HideNativeIcon", [](auto& s, Probe&) { s.HideNativeIcon(); }),
        Same("GetNativeIcon2Flag", [](auto& s, Probe&) { return Ans(s.GetNativeIcon2Flag()); }, "false"),
        Quiet("ShowNativeIcon2", [](auto& s, Probe&) { s.ShowNativeIcon2("menu", 1, 2); }),
        Quiet("HideNativeIcon2", [](auto& s, Probe&) { s.HideNativeIcon2(); }),
        Same("GetBlockFlag", [](auto& s, Probe&) { return Ans(s.GetBlockFlag()); }, "false"),
        Quiet("ShowBlock", [](auto& s, Probe&) { s.ShowBlock("menu"); }),
        Quiet("HideBlock", [](auto& s, Probe&) { s.HideBlock(); }),
        Same("GetPatchAdFlag", [](auto& s, Probe&) { return Ans(s.GetPatchAdFlag()); }, "false"),
        Quiet("ShowPatchAd", [](auto& s, Probe&) { s.ShowPatchAd("menu", PatchAdType::Custom, 0, 0, 1, 1); }),
        Quiet("HidePatchAd", [](auto& s, Probe&) { s.HidePatchAd(); }),
        Same("ShowRewardInters", [](auto& s, Probe& p) { s.ShowRewardInters("menu", p.A("success"), p.A("fail")); return p.Log(); }, "fail"),
        Same("HasRewardInters", [](auto& s, Probe&) { return Ans(s.HasRewardInters()); }, "false"),
        // exit, review and store page
        Same("IsSupportExitRetention", [](auto& s, Probe&) { return Ans(s.IsSupportExitRetention()); }, "false"),
        Quiet("PopUpExitRetention", [](auto& s, Probe&) { s.PopUpExitRetention(); }),
        Same("HasExit", [](auto& s, Probe&) { return Ans(s.HasExit()); }, "true", "false"),
        Quiet("Exit", [](auto& s, Probe&) { s.Exit(); }),
        Same("GetChannelName", [](auto& s, Probe&) { return Ans(s.GetChannelName()); }, "-1"),
        Same("HasGameCounsel", [](auto& s, Probe&) { return Ans(s.HasGameCounsel()); }, "false"),
        Quiet("OpenReview", [](auto& s, Probe&) { s.OpenReview(); }),
        Quiet("OpenNativeReview", [](auto& s, Probe&) { s.OpenNativeReview(); }),
        Quiet("OpenStore", [](auto& s, Probe&) { s.OpenStore("com.vorlix.skarvel"); }),
        // device information
        Same("GetNetWorkCountryIso", [](auto& s, Probe&) { return Ans(s.GetNetWorkCountryIso()); }, "\"unknown\"", "\"\""),
        Same("GetDeviceType", [](auto& s, Probe&) { return Ans(s.GetDeviceType()); }, "0"),
        Same("GetNetworkType", [](auto& s, Probe&) { return Ans(s.GetNetworkType()); }, "6"),
        Same("GetSDKUserID", [](auto& s, Probe&) { return Ans(s.GetSDKUserID()); }, idText),
        Same("GetSdkUID", [](auto& s, Probe&) { return Ans(s.GetSdkUID()); }, idText),
        Same("GetSDKUserPicUrl", [](auto& s, Probe&) { return Ans(s.GetSDKUserPicUrl()); }, "\"\"", "null"),
        Same("GetDeviceUniqueID", [](auto& s, Probe&) { return Ans(s.GetDeviceUniqueID()); }, idText),
        Same("GetMiniGameScreenSize", [](auto& s, Probe&) { return Ans(s.GetMiniGameScreenSize()); }, Ans(screen)),
        // Settings channel 1 for the default channel (asks the channel name: -1), 11 for the facade.
        Same("IsSeaApp", [](auto& s, Probe&) { return Ans(s.IsSeaApp()); }, "false", Ans(facadeSea)),
        Same("GetNTP", [](auto& s, Probe& p) {
            // The time arrives as a 64-bit number and is printed here, so a success would show its
            // value. Both columns expect the failure instead, which means that the facade answers
            // this one even with no channel behind it.
            s.GetNTP([&p](int64_t t) { p.calls.push_back("success(" + std::to_string(t) + ")"); }, p.S("fail"));
            return p.Log(); }, "fail(offline)"),
        // Overseas editions know no address without asking; the facade turns "" into the loopback one.
        Same("GetIp", [](auto& s, Probe& p) { s.GetIp(p.S("success"), p.S("fail")); return p.Log(); }, "fail(offline)",
             facadeSea ? "success(127.0.0.1)" : "fail(offline)"),
        Same("IsEURegion", [](auto& s, Probe&) { return Ans(s.IsEURegion()); }, "false"),
        Same("GetDeviceInfo", [](auto& s, Probe&) { return Ans(s.GetDeviceInfo()); }, "GAID=" + id + " gaid=" + id),
        Same("GetSafeArea", [](auto& s, Probe&) { return Ans(s.GetSafeArea()); }, Ans(ScreenRect{0, 0, screen.x, screen.y})),
        // screen recording
        Same("CanRecord", [](auto& s, Probe&) { return Ans(s.CanRecord()); }, "false"),
        Same("StartRecord", [](auto& s, Probe&) { return Ans(s.StartRecord()); }, "false"),
        Same("StopRecord", [](auto& s, Probe&) { return Ans(s.StopRecord()); }, "false", "true"),
        Same("GetRecordDuration", [](auto& s, Probe&) { return Ans(s.GetRecordDuration()); }, "0"),
        Same("CanShareRecord", [](auto& s, Probe&) { return Ans(s.CanShareRecord()); }, "false"),
        Same("ShareRecord", [](auto& s, Probe& p) {
            // Of the three callbacks only the failure may fire, and its reason is part of the
            // answer. With no channel none of them does, so waiting for one of the three would not
            // end.
            s.ShareRecord(p.A("success"), p.S("fail"), p.A("cancel"), "title", {"a", "b"});
            return p.Log(); }, "fail(no support)", ""),
        Quiet("ClearRecord", [](auto& s, Probe&) { s.ClearRecord(); }),
        // customer service, shortcuts and common-use entries
        Same("OpenCustomerServiceConversation", [](auto& s, Probe& p) { s.OpenCustomerServiceConversation(p.A("success"), p.A("fail")); return p.Log(); }, "fail"),
        Same("HasCustomerServiceConversation", [](auto& s, Probe&) { return Ans(s.HasCustomerServiceConversation()); }, "false"),
        Same("OpenCustomerService", [](auto& s, Probe& p) { s.OpenCustomerService(p.A("success"), p.A("fail")); return p.Log(); }, "fail"),
        Same("HasCustomerService", [](auto& s, Probe&) { return Ans(s.HasCustomerService()); }, "false"),
        Same("IsSupportShortcut", [](auto& s, Probe&) { return Ans(s.IsSupportShortcut()); }, "false"),
        Same("CreateShortcut", [](auto& s, Probe& p) { s.CreateShortcut(p.A("success"), p.A("fail")); return p.Log(); }, "fail", ""),
        Same("IsSupportCommonUse", [](auto& s, Probe&) { return Ans(s.IsSupportCommonUse()); }, "false"),
        Same("AddCommonUse", [](auto& s, Probe& p) { s.AddCommonUse(p.A("success"), p.A("fail")); return p.Log(); }, "fail", ""),
        // purchases and subscriptions
        Quiet("Pay(4)", [](auto& s, Probe&) { s.Pay(1, "first_purchase_base", "xx", "yy"); }),
        Quiet("Pay(5)", [](auto& s, Probe&) { s.Pay(1, "first_purchase_base", "xx", "yy", "token"); }),
        Same("RestoreCompletedPayInfo", [](auto& s, Probe& p) { s.RestoreCompletedPayInfo(p.A("success"), p.S("fail")); return p.Log(); },
             "fail(no support in  current app channel)", "fail(no support)"),
        Same("RequestProductInfo", [](auto& s, Probe& p) {
            // Success flag and list are noted together because the columns differ just in the
            // flag: the channel reports false and the facade true, each with an empty list. A
            // caller has to read the flag and the size, as an empty list alone doesn't tell the
            // two cases apart.
            s.RequestProductInfo([&p](bool ok, const std::vector<ProductInfo>& v) { p.calls.push_back("complete(" + Ans(ok) + "," + Ans(v) + ")"); });
            return p.Log(); }, "complete(false,[0])", "complete(true,[0])"),
        Same("RequestSubscribeStates", [](auto& s, Probe& p) {
            // Follows the product request: false from the channel, true from the facade, no
            // entries in either.
            s.RequestSubscribeStates([&p](bool ok, const std::vector<SubscribeState>& v) { p.calls.push_back("complete(" + Ans(ok) + "," + Ans(v) + ")"); }, true);
            return p.Log(); }, "complete(false,[0])", "complete(true,[0])"),
        Quiet("Gift", [](auto& s, Probe&) { s.Gift("code"); }),
        Same("CanGift", [](auto& s, Probe&) { return Ans(s.CanGift()); }, "false"),
        Same("GetSubsidyInfo", [](auto& s, Probe& p) { s.GetSubsidyInfo([&p](const SubsidyInfoResult&) { p.calls.push_back("success"); }, p.S("fail")); return p.Log(); }, "fail(not support)"),
        Quiet("SkipSubscribePage", [](auto& s, Probe&) { s.SkipSubscribePage(); }),
        // analytics
        Quiet("DotEvent(string)", [](auto& s, Probe&) { s.DotEvent("levels", "action", std::string("vet"), EventLevel::Level_0); }),
        Quiet("DotEvent(int)", [](auto& s, Probe&) { s.DotEvent("levels", "id", 3, EventLevel::Level_0); }),
        Quiet("DotEvent(float)", [](auto& s, Probe&) { s.DotEvent("levels", "time", 2.5f, EventLevel::Level_0); }),
        Quiet("DoEventMultipleWithLevel", [](auto& s, Probe&) { s.DoEventMultipleWithLevel("levels", EventLevel::Level_1, {std::string("id"), 3}); }),
        Quiet("DoEventMultiple(values)", [](auto& s, Probe&) { s.DoEventMultiple("levels", std::vector<KVValue>{std::string("id"), 3}); }),
        Quiet("DoEventMultiple(items)", [](auto& s, Probe&) { s.DoEventMultiple("levels", KVItems{{"id", 3}}, EventLevel::Level_0); }),
        Quiet("SetUserProperty(values)", [](auto& s, Probe&) { s.SetUserProperty(std::vector<KVValue>{std::string("k"), 1}); }),
        Quiet("SetUserProperty(items)", [](auto& s, Probe&) { s.SetUserProperty(KVItems{{"k", 1}}); }),
        Quiet("TrackUserProperty", [](auto& s, Probe&) { s.TrackUserProperty(KVItems{{"k", 1}}); }),
        Quiet("Track", [](auto& s, Probe&) { s.Track("levels", KVItems{{"k", 1}}, EventLevel::Level_0); }),
        Quiet("TrackSpecial", [](auto& s, Probe&) { s.TrackSpecial(SpecialEventName::GameReady, KVItems{}, EventLevel::Level_0); }),
        // sharing, clubs and rankings
        Row{"Share", [](BaseSdk& s, Probe& p) {
                // The channel's version takes one more argument in front, left null here, so the
                // row needs two lambdas. The failure is noted with its code and text, which fixes
                // -1 and the message together.
                s.Share(nullptr, p.A("success"), [&p](int c, const std::string& m) { p.calls.push_back("fail(" + std::to_string(c) + "," + m + ")"); });
                return p.Log(); },
            [](VorlixSdk& s, Probe& p) {
                // Notes a failure in the same form as the channel's lambda, although none is
                // expected. Should the facade begin to answer, the entry would show the code and
                // reason at once.
                s.Share(p.A("success"), [&p](int c, const std::string& m) { p.calls.push_back("fail(" + std::to_string(c) + "," + m + ")"); });
                return p.Log(); },
            "fail(-1,不支持分享)", ""},
        Row{"ShareApp", [](BaseSdk& s, Probe& p) { s.ShareApp("t", "u", "i", p.A("result")); return p.Log(); },
            [](VorlixSdk& s, Probe& p) { s.ShareApp("t", "u", p.A("result")); return p.Log(); }, "", ""},
        Quiet("SetShareStyle", [](auto& s, Probe&) { s.SetShareStyle("t", "u", "i"); }),
        Same("ShareAppWithQuery", [](auto& s, Probe& p) { s.ShareAppWithQuery("t", "u", "i", "q", p.A("success")); return p.Log(); }, ""),
        Same("ShareAppWithTask", [](auto& s, Probe& p) { s.ShareAppWithTask("t", "u", "i", "task", "ext", p.A("success")); return p.Log(); }, ""),
        Same("CreateWXGameClubButton", [](auto& s, Probe&) {
            // The button comes back as an owning pointer that lives until the lambda ends, so it
            // can still be looked at after the calls on it.
            auto button = s.CreateWXGameClubButton(1, 2, 3, 4, "img");
            // Runs through the button's life, to show that the neutral one accepts these calls.
            // The check on the pointer lets a missing button reach the answer as null instead of
            // stopping the run.
            if (button) { button->Hide(); button->Show(); button->Destroy(); }
            // Still "button" after Destroy, because Destroy doesn't empty the pointer; the C++
            // object goes away only with its owner.
            return Ans(button); }, "button"),
        Same("GetWxGameClubData", [](auto& s, Probe& p) {
            // The request holds a single entry. The success side notes nothing about its optional
            // list, since both columns expect the refusal and any success at all would already
            // differ.
            s.GetWxGameClubData({{1, ""}}, [&p](const std::optional<std::vector<GameClubDataByType>>&) { p.calls.push_back("success"); }, p.S("fail"));
            return p.Log(); }, "fail(no support)"),
        Same("UploadShareTask", [](auto& s, Probe& p) { s.UploadShareTask("task", "uid", "ext", p.A("success"), p.S("fail")); return p.Log(); }, "fail(not support)"),
        Same("GetShareTaskDetail", [](auto& s, Probe& p) {
            // The details are left out of the entry: a refusal with its reason is expected from
            // both columns, the same one as for UploadShareTask above.
            s.GetShareTaskDetail("task", [&p](const std::vector<ShareTaskDetailInfo>&) { p.calls.push_back("success"); }, p.S("fail"));
            return p.Log(); }, "fail(not support)"),
        Same("GetRankData", [](auto& s, Probe& p) {
            // The channel refuses with a reason, while the facade alone stays silent. The ranking
            // calls share this difference, unlike the share tasks, which are refused on both.
            s.GetRankData(RankData{}, [&p](const std::vector<RankResponseInfo>&) { p.calls.push_back("success"); }, p.S("fail"));
            return p.Log(); }, "fail(no support)", ""),
        Same("UploadUserRankData", [](auto& s, Probe& p) { s.UploadUserRankData(UpScore{}, p.A("success"), p.S("fail")); return p.Log(); }, "fail(no support)", ""),
        Same("SetImRankData", [](auto& s, Probe& p) {
            // One callback serves both outcomes, so the flag is noted with the text. The text
            // names the operation, which would expose an answer mixed up with that of
            // ShowImRankList.
            s.SetImRankData(ImRankData{}, [&p](bool ok, const std::string& m) { p.calls.push_back("action(" + Ans(ok) + "," + m + ")"); });
            return p.Log(); }, "action(false,SetImRankData 空实现!)"),
        Same("ShowImRankList", [](auto& s, Probe& p) {
            // Same shape as the row before; only the operation named in the message differs.
            s.ShowImRankList(ImRankListInfo{}, [&p](bool ok, const std::string& m) { p.calls.push_back("action(" + Ans(ok) + "," + m + ")"); });
            return p.Log(); }, "action(false,ShowImRankList 空实现!)"),
        // remote configuration, HTTP, toast and platform documents
        Row{"RequestRemoteConfig", [](BaseSdk& s, Probe& p) { s.RequestRemoteConfig(p.S("complete")); return p.Log(); },
            [](VorlixSdk& s, Probe& p) { s.RequestRemoteConfig(p.S("complete"), 5); return p.Log(); }, "complete()", "complete()"},
        // The answer of a request comes from a later frame (the HTTP tests cover it).
        Same("HttpPost", [](auto& s, Probe& p) { s.HttpPost("not-an-address", "body", [&p](const HttpPostSuccessResult&) { p.calls.push_back("success"); }, p.S("fail"), {}, 5); return p.Log(); }, ""),
        Same("HttpGet", [](auto& s, Probe& p) { s.HttpGet("not-an-address", [&p](const HttpGetSuccessResult&) { p.calls.push_back("success"); }, p.S("fail"), {}, 5); return p.Log(); }, ""),
        Same("ShowToast", [](auto& s, Probe&) { return Ans(s.ShowToast("hello", true, 2)); }, "1"),
        Same("GetGameJson", [](auto& s, Probe& p) { s.GetGameJson("1.0", p.S("received")); return p.Log(); }, ""),
        Same("GetFeatureWhitelist", [](auto& s, Probe& p) {
            // The failure carries no reason here, unlike most refusals in the table, so the entry
            // is the bare word on both columns.
            s.GetFeatureWhitelist([&p](const std::vector<std::string>&) { p.calls.push_back("success"); }, p.A("fail"));
            return p.Log(); }, "fail"),
        // cloud save (the facade without a channel of its own uses the local emulation) and the games account
        Same("CloudArchive_Initialize", [](auto& s, Probe& p) { s.CloudArchive_Initialize(p.A("success"), p.S("fail")); return p.Log(); }, "success"),
        Same("CloudArchive_GetKeys", [](auto& s, Probe& p) {
            // The number of keys follows the word directly, giving success[0]. The channel has no
            // cloud save and refuses, while the facade answers from the local emulation, which is
            // empty at this point.
            s.CloudArchive_GetKeys([&p](const CloudArchiveGetKeysResult& r) { p.calls.push_back("success" + Ans(r.KeyVersion)); }, p.S("fail"));
            return p.Log(); }, "fail(no support)", "success[0]"),
        Same("CloudArchive_GetData", [](auto& s, Probe& p) {
            // The three fields are joined by commas, so success(slot,0,) reads as key, version 0
            // and empty content: the emulation's answer for a key it doesn't hold. To the caller
            // it is a success, so only the version shows that nothing was saved.
            s.CloudArchive_GetData("slot", [&p](const CloudArchiveGetDateResult& r) { p.calls.push_back("success(" + r.Key + "," + std::to_string(r.Version) + "," + r.Content + ")"); }, p.S("fail"));
            return p.Log(); }, "fail(no support)", "success(slot,0,)"),
        Quiet("CloudArchive_SetData", [](auto& s, Probe&) { s.CloudArchive_SetData("other", 1, "x"); }),
        Quiet("CloudArchive_UploadSync", [](auto& s, Probe&) { s.CloudArchive_UploadSync(); }),
        Same("LoginGooglePlayGame", [](auto& s, Probe& p) {
            // A single callback reports success and failure alike. Code and message are joined by
            // a space, and a missing message becomes an empty text, so the entry would still show
            // the code.
            s.LoginGooglePlayGame([&p](const LoginGooglePlayGameResult& r) { p.calls.push_back(std::to_string(int(r.code)) + " " + r.failMsg.value_or("")); });
            return p.Log(); }, "2000 login no pass"),
        Same("LoadSnapshot", [](auto& s, Probe& p) {
            // Expects the same code and text as the sign-in above, on both columns, so a caller
            // can handle the refusal of all three games account calls in one way.
            s.LoadSnapshot([&p](const LoadSnapshotResult& r) { p.calls.push_back(std::to_string(int(r.code)) + " " + r.failMsg.value_or("")); });
            return p.Log(); }, "2000 login no pass"),
        Same("SaveSnapshot", [](auto& s, Probe& p) {
            // The refusal comes through the callback and not as an exception or a silent return,
            // so code that saves learns that its data was not stored.
            s.SaveSnapshot("data", [&p](const SaveSnapshotResult& r) { p.calls.push_back(std::to_string(int(r.code)) + " " + r.failMsg.value_or("")); });
            return p.Log(); }, "2000 login no pass"),
        // leaderboards and achievements: no default calls back
        Quiet("SubmitScore", [](auto& s, Probe&) { s.SubmitScore("board", 10); }),
        Quiet("ShowLeaderboard", [](auto& s, Probe&) { s.ShowLeaderboard("board"); }),
        Same("LoadCurrentPlayerLeaderboardScore", [](auto& s, Probe& p) {
            // The callback is passed so that an answer would be noticed, but none is expected.
            // Unlike the sign-in and snapshot calls, which report a refusal, this one leaves its
            // caller without a word, so nothing should wait for it.
            s.LoadCurrentPlayerLeaderboardScore("board", LeaderboardTimeSpan::Daily, LeaderboardCollection::Friends,
                                                [&p](const CurrentPlayerLeaderboardScoreLoadResult&) { p.calls.push_back("callback"); });
            return p.Log(); }, ""),
        Same("LoadTopScores", [](auto& s, Probe& p) {
            // As with the single score, silence is the expected answer on both columns; the result
            // type differs, hence a lambda of its own.
            s.LoadTopScores("board", LeaderboardTimeSpan::AllTime, LeaderboardCollection::Public, 10, true,
                            [&p](const TopScoresLoadResult&) { p.calls.push_back("callback"); });
            return p.Log(); }, ""),
        Quiet("ShowAchievements", [](auto& s, Probe&) { s.ShowAchievements(); }),
        Quiet("UnlockAchievement", [](auto& s, Probe&) { s.UnlockAchievement("a"); }),
        Quiet("IncrementAchievement", [](auto& s, Probe&) { s.IncrementAchievement("a", 2); }),
        // mini-game platform features, privacy and settings
        Same("HasMoreGame", [](auto& s, Probe&) { return Ans(s.HasMoreGame()); }, "false"),
        Quiet("OpenMoreGame", [](auto& s, Probe&) { s.OpenMoreGame(); }),
        Same("GetSpecialGameSwitch", [](auto& s, Probe&) { return Ans(s.GetSpecialGameSwitch()); }, "false"),
        Same("IsEnterFromSidebar", [](auto& s, Probe&) { return Ans(s.IsEnterFromSidebar()); }, "false"),
        Same("IsSupportSidebar", [](auto& s, Probe&) { return Ans(s.IsSupportSidebar()); }, "false"),
        Same("NavigateToSidebar", [](auto& s, Probe& p) { s.NavigateToSidebar(p.A("success"), p.S("fail")); return p.Log(); }, "fail(not support)", ""),
        Quiet("ShowPrivacy", [](auto& s, Probe&) { s.ShowPrivacy(); }),
        Same("IsSupportPrivacyBtn", [](auto& s, Probe&) { return Ans(s.IsSupportPrivacyBtn()); }, "false"),
        Quiet("OpenWifiSettings", [](auto& s, Probe&) { s.OpenWifiSettings(); }),
        Quiet("OpenPhoneSettings", [](auto& s, Probe&) { s.OpenPhoneSettings(); }),
        Quiet("PhoneVibrate", [](auto& s, Probe&) { s.PhoneVibrate("short"); }),
        // asset packs and packaged files
        Same("GetAAAndroidBundleFiles", [](auto& s, Probe&) { return Ans(s.GetAAAndroidBundleFiles()); }, "[0]"),
        Same("GetAndroidAssetsFiles", [](auto& s, Probe&) { return Ans(s.GetAndroidAssetsFiles("aa/Android")); }, "[0]"),
        Same("RequestAssetDelivery", [](auto& s, Probe& p) {
            // Both texts are expected empty, which prints as action(,). The callback does fire, so
            // a caller gets its answer and has to see from the texts that no pack is there.
            s.RequestAssetDelivery("pad_city", [&p](const std::string& a, const std::string& b) { p.calls.push_back("action(" + a + "," + b + ")"); });
            return p.Log(); }, "action(,)"),
        Same("GetAssetPath", [](auto& s, Probe&) { return Ans(s.GetAssetPath("pad_city")); }, "\"\""),
        Quiet("RemovePack", [](auto& s, Probe&) { s.RemovePack("pad_city"); }),
        Quiet("CancelPack", [](auto& s, Probe&) { s.CancelPack("pad_city"); }),
        // push messages, cross promotion and app updates
        Same("IsRequirePushPermission", [](auto& s, Probe&) { return Ans(s.IsRequirePushPermission()); }, "false"),
        Quiet("OpenPush", [](auto& s, Probe&) { s.OpenPush(); }),
        Same("GetPushRewardMessage", [](auto& s, Probe&) { return Ans(s.GetPushRewardMessage("k")); }, "\"\""),
        Same("GetCrossList", [](auto& s, Probe&) { return Ans(s.GetCrossList("icon", 3)); }, "[0]"),
        Quiet("CrossAction", [](auto& s, Probe&) { s.CrossAction(CrossActionType::Click, CrossInfo{}, "menu"); }),
        Same("GetCrossRewardMessage", [](auto& s, Probe&) { return Ans(s.GetCrossRewardMessage("k")); }, "\"\""),
        Same("IsAvailableNewVersion", [](auto& s, Probe&) { return Ans(s.IsAvailableNewVersion()); }, "false"),
        Quiet("StartUpdateNewVersion", [](auto& s, Probe&) { s.StartUpdateNewVersion(); }),
        Same("RequestSubscribeMessage", [](auto& s, Probe& p) {
            // Neither callback may fire. Their arguments are left unnamed, because a bare word in
            // the log is enough to show that one did.
            s.RequestSubscribeMessage({"t"}, [&p](const std::map<std::string, std::string>&) { p.calls.push_back("success"); },
                                      [&p](int, const std::string&) { p.calls.push_back("fail"); });
            return p.Log(); }, ""),
        // feed direct play and in/out notices
        Same("GetLaunchInfoForFeedDirectPlay", [](auto& s, Probe&) { return Ans(s.GetLaunchInfoForFeedDirectPlay()); }, "null"),
        Quiet("ReportGameReadyForFeedDirectPlay", [](auto& s, Probe&) { s.ReportGameReadyForFeedDirectPlay(120); }),
        Same("CheckSubscribeStatusForFeedDirectPlay", [](auto& s, Probe& p) {
            // The flag passed to success isn't noted, as any entry would already differ from the
            // empty answer. The same holds for the two feed calls that follow: neither outcome is
            // reported, so game code must be able to go on without one.
            s.CheckSubscribeStatusForFeedDirectPlay(GameScene::StaminaRecovery, true, [&p](bool) { p.calls.push_back("success"); },
                                                    [&p](int, const std::string&) { p.calls.push_back("failed"); });
            return p.Log(); }, ""),
        Same("RequestSubscribeForFeedDirectPlay", [](auto& s, Probe& p) {
            // Uses another scene and the opposite flag to the status check above, with the same
            // silence expected.
            s.RequestSubscribeForFeedDirectPlay(GameScene::OfflineEarnings, {"c"}, false, [&p](bool) { p.calls.push_back("success"); },
                                                [&p](int, const std::string&) { p.calls.push_back("failed"); });
            return p.Log(); }, ""),
        Same("StoreFeedDataForFeedDirectPlay", [](auto& s, Probe& p) {
            // Has the longest argument list of the feed calls, mostly short texts of the same type
            // that the compiler can't tell apart if two are swapped. The table checks only that
            // nothing calls back, so their order isn't covered.
            s.StoreFeedDataForFeedDirectPlay(GameScene::ImportantEventDrops, "c", 1, "r", "o", "l", "e", p.A("success"),
                                             [&p](int, const std::string&) { p.calls.push_back("failed"); });
            return p.Log(); }, ""),
        Same("SetInOutCallback", [](auto& s, Probe& p) { s.SetInOutCallback(p.S("callback")); return p.Log(); }, ""),
    };
}

// Adds nothing to the shared fixture; it only gives these tests a group name of their own. The
// log, the quit counter and UseChannel come from the base.
class DefaultAnswersTest : public platformtest::PlatformFixture {};

TEST_F(DefaultAnswersTest, TableCoversEveryChannelOperation) {
    // Only the names are used, so the id and the flag can be arbitrary.
    auto rows = Rows("id", false);
    std::set<std::string> names;
    for (const Row& r : rows) names.insert(r.name);
    EXPECT_EQ(rows.size(), 162u);
    // The set drops repeated names, so a smaller size means a row was copied without being
    // renamed. Together with the fixed count this asks for one new row and a new number when an
    // operation is added.
    EXPECT_EQ(names.size(), rows.size()) << "a row is listed twice";
}

TEST_F(DefaultAnswersTest, DefaultChannelAnswersNeutrally) {
    VorlixSdk& facade = VorlixSdk::Instance();  // channel 1 has no row: DemoSdk
    // The cast gives null for a missing channel as well as for one of another class, so this
    // covers both before the channel is dereferenced below.
    ASSERT_NE(dynamic_cast<DemoSdk*>(facade.Sdk()), nullptr);
    // Asked from the same source that the answers are expected to use, so the test doesn't depend
    // on the machine it runs on.
    const std::string id = SdkDevice::UniqueId();
    for (const Row& row : Rows(id, false)) {
        // A new probe for each row, so what one operation noted can't turn up in the answer of the
        // next.
        Probe probe;
        // A check that carries on after a mismatch, so one run lists all the differing operations
        // by name.
        EXPECT_EQ(row.onChannel(*facade.Sdk(), probe), row.channelAnswer) << row.name;
    }
    // Looked at after the whole table has run: the Exit row has to quit once, and no other row may
    // quit as well.
    EXPECT_EQ(quits, 1) << "Exit quits through the engine";
}

TEST_F(DefaultAnswersTest, FacadeWithoutChannelAnswersItsOwnTable) {
    // Has to come before the facade is first asked for, since the channel is chosen from the
    // settings at that point.
    UseChannel(AppChannel::GooglePlay);  // its class is not in this program yet: no channel
    VorlixSdk& facade = VorlixSdk::Instance();
    // Stops the test here if a channel was bound, as the second column describes only the facade's
    // own answers.
    ASSERT_EQ(facade.Sdk(), nullptr);
    const std::string id = SdkDevice::UniqueId();
    // True because this channel counts as an overseas edition, so IsSeaApp answers true and GetIp
    // reports success.
    for (const Row& row : Rows(id, true)) {
        Probe probe;
        EXPECT_EQ(row.onFacade(facade, probe), row.facadeAnswer) << row.name;
    }
    // The table has an Exit row too, but with no channel to pass it to, the facade must not quit
    // the game.
    EXPECT_EQ(quits, 0);
}

TEST_F(DefaultAnswersTest, DefaultLinesGoToTheDebugLogOnlyInDebugMode) {
    BaseSdk& channel = *VorlixSdk::Instance().Sdk();
    // Called once with debug mode still off, so the same call further down shows that the switch
    // alone brings the line out.
    channel.HasVideo();
    EXPECT_FALSE(logs().Contains("[BaseSdk]"));

    VorlixSdk::LOG_MODE = true;
    Probe probe;
    channel.HasVideo();
    // The probe takes the callbacks, but only the log is looked at here; which of them fires is
    // settled by the table.
    channel.ShowVideo("menu", probe.A("success"), probe.A("fail"));
    channel.PhoneVibrate("short");
    channel.GetPatchAdFlag();
    EXPECT_TRUE(logs().Contains("[VORLIX_KELDA] [BaseSdk] HasVideo 默认返回:false"));
    EXPECT_TRUE(logs().Contains("[BaseSdk] ShowVideo 空实现！sceneName：menu 触发失败回调"));
    EXPECT_TRUE(logs().Contains("[BaseSdk] Vibrate"));
    EXPECT_TRUE(logs().Contains("[BaseSdk] GetNavigateBoxBannerFlag"));
}

TEST_F(DefaultAnswersTest, UnreachableNetworkAnswersNoWithoutALine) {
    VorlixSdk::LOG_MODE = true;
    // Stands in for the device's network state, so the result doesn't hang on the machine that
    // runs the test.
    eng::NetworkReachability::SetProvider([] { return false; });
    BaseSdk& channel = *VorlixSdk::Instance().Sdk();
    // Creating the facade in debug mode may write lines of its own; they are dropped so that only
    // the query below is judged.
    logs().Clear();
    EXPECT_EQ(channel.GetNetworkType(), NetworkType::NO);
    // With no network the answer is given before the usual debug line is reached, so silence is
    // expected although debug mode is on.
    EXPECT_FALSE(logs().Contains("GetNetworkType"));
}

TEST_F(DefaultAnswersTest, BundleListingKeepsEachBundleNameOnce) {
    // Folders are cut off and the catalog is left out. The two shared bundles lie in different
    // folders but have the same name, so the second is dropped, and the rest keep the order in
    // which they were first seen.
    EXPECT_EQ(BaseSdk::BundleFileNames({"aa/Android/city/shared.bundle", "aa/Android/beach/shared.bundle", "aa/Android/catalog.json",
                                        "aa/Android/road.bundle"}),
              (std::vector<std::string>{"shared.bundle", "road.bundle"}));
}

TEST_F(DefaultAnswersTest, HttpLinesNeverShowSecrets) {
    VorlixSdk::LOG_MODE = true;
    BaseSdk& channel = *VorlixSdk::Instance().Sdk();
    // Puts a secret in each part of a request that gets logged: the user part of the address, the
    // query, the body and a header value. The callbacks are left empty, as only the log line
    // matters.
    channel.HttpPost("https://user:pw@127.0.0.1:9/pay?token=abc123", "{\"secret\":\"s3cr3t\"}", {}, {},
                     {{"Authorization", "Bearer abc123"}}, 5);
    // What helps in tracing a request stays readable: scheme, host, port, path and header names.
    // The rest is masked, and the body shrinks to its length, here 19 bytes for the short JSON
    // text.
    EXPECT_TRUE(logs().Contains("[BaseSdk] HttpPost url:https://***@127.0.0.1:9/pay?*** data:<19 bytes>  header:{\"Authorization\":\"***\"}"));
    // The same token stands in the query and in the header, so this one search covers both places,
    // in any line of the log and not only the one above.
    EXPECT_FALSE(logs().Contains("abc123"));
    EXPECT_FALSE(logs().Contains("s3cr3t"));
    // Looks for the end of the password together with the sign after it, because the two letters
    // alone could turn up in ordinary text.
    EXPECT_FALSE(logs().Contains("pw@"));
}

}  // namespace
