// Result listeners, callback holders and event properties.

#include "PlatformFixture.h"

#include "platform/ActionHandler.h"
#include "platform/BaskSdkListener.h"
#include "platform/KVItemsExtension.h"
#include "platform/PayResultListener.h"
#include "platform/SessionItem.h"
#include "platform/VorlixADListener.h"
#include "platform/VoJson.h"
#include "platform/VorlixSdkGiftResult.h"

using namespace Vorlix;

namespace {

class ListenersTest : public platformtest::PlatformFixture {};

// The using declaration keeps the base's other overloads of OnPayResult visible, which the single
// override would otherwise hide.
struct FullListener : PayResultListener {
    using PayResultListener::OnPayResult;
    void OnPayResult(const PayResult& r) override { received = r; }
    // Stays empty until a result arrives, so a listener that was not called can be told from one
    // that got empty values.
    std::optional<PayResult> received;
};

struct PlainListener : IOnPayResult {
    void OnPayResult(bool success, const std::string& productId, const std::string& orderId, const std::string& failedCode,
                     const std::string& failedMsg) override {
        received = fmt::format("{}|{}|{}|{}|{}", success, productId, orderId, failedCode, failedMsg);
    }
    std::string received;
};

TEST_F(ListenersTest, PayResultsCarryTheTokenOnlyToFullListeners) {
    auto full = std::make_unique<FullListener>();
    // Taken before the move, since the listener now belongs to withFull. It stays valid only as
    // long as withFull lives, here to the end of the test.
    FullListener* fullRaw = full.get();
    BaskSdkListener withFull(std::move(full), std::make_unique<VorlixSdkGiftResult>());
    withFull.InvokeOnPayResult(true, "first_purchase_base", "order-1", "tok", "", "");
    ASSERT_TRUE(fullRaw->received);
    EXPECT_EQ(fullRaw->received->token, "tok");
    EXPECT_EQ(fullRaw->received->orderId, "order-1");

    auto plain = std::make_unique<PlainListener>();
    PlainListener* plainRaw = plain.get();
    BaskSdkListener withPlain(std::move(plain), nullptr);
    withPlain.InvokeOnPayResult(false, "p", "o", "tok", "7", "cancelled");
    withPlain.InvokeOnGiftResult(true, 1, "gift");  // no gift listener: nothing happens
    // The token "tok" went into the call, but this five-value form has no place for it, so it is
    // dropped while code and message pass through.
    EXPECT_EQ(plainRaw->received, "false|p|o|7|cancelled");
}

TEST_F(ListenersTest, GamePayListenerForwardsFailuresToAndLogsOnlySuccess) {
    std::vector<std::string> seen;
    VorlixSdkPayResult::SetHandler([&seen](bool ok, const std::string& id) { seen.push_back(fmt::format("{}:{}", ok, id)); });
    VorlixSdkPayResult listener;
    listener.OnPayResult(false, "first_purchase_base", "o", "1", "no");
    // Has to be checked before the successful result below, because the log accumulates and would
    // then contain the line.
    EXPECT_FALSE(logs().Contains("支付成功"));
    listener.OnPayResult(true, "first_purchase_base", "o", "", "");
    EXPECT_TRUE(logs().Contains("支付成功：first_purchase_base"));
    EXPECT_EQ(seen, (std::vector<std::string>{"false:first_purchase_base", "true:first_purchase_base"}));
}

TEST_F(ListenersTest, PurchaseBeforeTheHandlerIsKeptNotLost) {
    // The handler is static and shared by all listeners, so one set by an earlier test would
    // swallow the purchase. The listener below is a temporary: the kept result must outlive it,
    // and SetHandler delivers it before returning.
    VorlixSdkPayResult::SetHandler({});
    VorlixSdkPayResult().OnPayResult(true, "first_purchase_discount", "o", "", "");
    std::vector<std::string> seen;
    VorlixSdkPayResult::SetHandler([&seen](bool ok, const std::string& id) { seen.push_back(fmt::format("{}:{}", ok, id)); });
    EXPECT_EQ(seen, (std::vector<std::string>{"true:first_purchase_discount"}));
}

TEST_F(ListenersTest, ActionHandlerAnswersAtMostOnce) {
    int calls = 0;
    std::string got;
    ActionHandler<const std::string&> once([&](const std::string& s) {
        ++calls;
        got = s;
    });
    // The flag true drops the callback after this answer, so the second call finds nothing to run
    // and got keeps "first".
    once.Invoke("first", true);
    once.Invoke("second", true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, "first");

    int plain = 0;
    ActionHandler<> keep([&plain] { ++plain; });
    // With false the callback stays and both calls count. Clear then removes it, so the last
    // Invoke adds nothing and the total is 2.
    keep.Invoke(false);
    keep.Invoke(false);
    keep.Clear();
    keep.Invoke(true);
    EXPECT_EQ(plain, 2);
}

TEST_F(ListenersTest, SessionsRegisterOnlyWithACallbackAndAnswerOnce) {
    auto silent = SessionItem::Create("login", nullptr, nullptr);
    EXPECT_FALSE(SessionItem::IsRegistered(silent->GetSession()));
    SessionItem::Invoke(silent->GetSession(), "{}");  // nothing to call

    std::vector<std::string> answers;
    auto item = SessionItem::Create("pay", Json{{"id", 1}}, [&answers](const std::string& json) { answers.push_back(json); });
    // The silent session is not registered but still used up a number, so the next one is exactly
    // one higher.
    EXPECT_EQ(item->GetSession(), silent->GetSession() + 1);
    EXPECT_TRUE(SessionItem::IsRegistered(item->GetSession()));
    SessionItem::Invoke(item->GetSession(), "{\"ok\":true}");
    // The first answer removed the registration, so this one is ignored. By then the data sent
    // with the session, {"id": 1}, reads as null.
    SessionItem::Invoke(item->GetSession(), "{\"ok\":false}");
    EXPECT_EQ(answers, (std::vector<std::string>{"{\"ok\":true}"}));
    EXPECT_FALSE(SessionItem::IsRegistered(item->GetSession()));
    EXPECT_TRUE(item->SendData().is_null());
}

TEST_F(ListenersTest, AdvertHandlersLogThenRaise) {
    VorlixSdk::LOG_MODE = true;
    IADResultHandler& video = VorlixADListener::VideoHandler();
    IADResultHandlerInvoker* invoker = VorlixADListener::AsInvoker(video);
    // A handler need not offer the raising side, so the result is checked before it is used.
    ASSERT_NE(invoker, nullptr);
    invoker->InvokeOnAdClosed();  // no subscribers: only the line
    EXPECT_TRUE(logs().Contains("VideoHandler OnAdClosed"));

    int shown = 0;
    auto token = video.Add(AdResultEvent::OnShowSuccess, [&shown] { ++shown; });
    invoker->InvokeOnShowSuccess();
    // Takes the event together with the token that Add returned. The second raise then finds no
    // subscriber and shown stays at 1.
    video.Remove(AdResultEvent::OnShowSuccess, token);
    invoker->InvokeOnShowSuccess();
    EXPECT_EQ(shown, 1);
}

TEST_F(ListenersTest, TrackDataTurnsFlagsToTextAndNullToOne) {
    KVItems in{{"flag", true}, {"off", false}, {"none", KVValue{}}, {"ratio", 2.5}, {"count", int64_t(3)}, {"name", std::string("x")}};
    // Only flags and nulls change: true becomes the text "true" and a null becomes the number 1,
    // so the key is still sent. Numbers and text keep their type, such as the 64-bit 3.
    KVItems out = KVItemsExtension::ToTrackDictionaryData(in);
    EXPECT_EQ(out, (KVItems{{"flag", std::string("true")},
                            {"off", std::string("false")},
                            {"none", int32_t(1)},
                            {"ratio", 2.5},
                            {"count", int64_t(3)},
                            {"name", std::string("x")}}));
}

TEST_F(ListenersTest, KVItemsKeepInsertionOrderAndReplaceInPlace) {
    KVItems items;
    items.Set("b", 1);
    items.Set("a", 2);
    // Setting "b" again changes its value from 1 to 3 but leaves it ahead of "a"; the JSON text
    // follows that order.
    items.Set("b", 3);
    std::vector<std::string> keys;
    for (const auto& [k, v] : items) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(*items.Find("b"), KVValue(3));
    EXPECT_EQ(VoJson::ToJson(items), "{\"b\":3,\"a\":2}");
}

}  // namespace
