// The first-purchase offer: its 24-hour discount window, prices from the channel's product
// answer, one purchase in flight at a time, and what a bought pack leaves saved.

#include "RewardsFixture.h"

#include "core/EventNames.h"
#include "engine/ui/Text.h"
#include "screens/U_Main.h"
#include "screens/U_Popup4.h"
#include "screens/U_SignIn.h"

namespace {

using rewardstest::RewardsFixture;

// Drives the offer popup as a player and a payment channel would. Helpers read the popup's state
// by object path, and two others play the channel's part: one hands over the product answer, the
// other the payment result. Both then step the engine so that the popup can react before a test
// looks at it.
class OfferTest : public RewardsFixture {
protected:
    // False also when the popup is closed or the path does not exist, so an expected false says
    // less than an expected true.
    bool Active(const std::string& path) {
        const eng::Transform* t = Popup() ? Popup()->transform().Find(path) : nullptr;
        return t && t->gameObject().activeInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        const eng::Transform* t = Popup() ? Popup()->transform().Find(path) : nullptr;
        const eng::Text* text = t ? t->gameObject().GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    U_Popup4* Popup() { return UIManager::Instance().Get<U_Popup4>(); }
    static Vorlix::ProductInfo Product(const char* id, const char* price) {
        Vorlix::ProductInfo info;
        info.id = id;
        info.price = price;
        return info;
    }
    // Needs a product request waiting in the channel.
    void AnswerProducts(std::vector<Vorlix::ProductInfo> products) {
        ASSERT_TRUE(channel().productAnswer);
        // The callback is taken out of the channel before it is called, so a new request made
        // while it runs is kept, and the same answer cannot be given twice.
        auto answer = std::exchange(channel().productAnswer, {});
        answer(true, products);
        engine->Step();
    }
    void PayResult(bool success, const std::string& id) {
        // A success carries an empty error code and message, a failure "1" and "cancelled".
        Vorlix::VorlixSdkPayResult().OnPayResult(success, id, "order-1", success ? "" : "1", success ? "" : "cancelled");
        engine->Step();
    }
};

// Walks through the life of the window: first showing, a later showing, running out on screen, and
// a showing after the end. The end time is fixed by the first showing, and the later ones are
// measured against it.
TEST_F(OfferTest, TheWindowOpensAt23h59m59sCountsDownAndEndsAfter24Hours) {
    ASSERT_FALSE(common().appViewShow);
    ASSERT_NE(Open<U_Popup4>(), nullptr);
    EXPECT_TRUE(common().frist_pop4);
    EXPECT_TRUE(common().appViewShow);
    // The end is kept in seconds while the test clock runs in milliseconds, hence the division.
    // 86400 is 24 hours.
    EXPECT_EQ(common().daojiTimeStamp, rewardstest::kStartMs / 1000 + 86400);
    // Open steps 0.4 s: the routine has not ticked yet.
    EXPECT_EQ(TextOf("root/timeCount"), "23:59:59");
    EXPECT_TRUE(Active("root/buyBtn_1"));
    EXPECT_FALSE(Active("root/buyBtn_2"));
    EXPECT_EQ(TextOf("root/pack/title_3"), "50,000");
    EXPECT_EQ(TextOf("root/pack/title_2"), "10");
    engine->StepTime(3.0f);
    EXPECT_EQ(TextOf("root/timeCount"), "23:59:56");
    ASSERT_TRUE(Tap("U_Popup4/root/closeBtn"));
    engine->StepTime(0.5f);
    EXPECT_FALSE(IsOpen<U_Popup4>());

    // A second showing keeps the window: it is never restarted by opening.
    Reopen();
    // 3661 seconds later 86400 - 3661 = 82739 remain, which is 22:58:59. The label starts one
    // second lower, just as 24 hours showed as 23:59:59.
    AdvanceClock(3600 + 61);
    ASSERT_NE(Open<U_Popup4>(), nullptr);
    EXPECT_EQ(common().daojiTimeStamp, rewardstest::kStartMs / 1000 + 86400);
    EXPECT_EQ(TextOf("root/timeCount"), "22:58:58");
    ASSERT_TRUE(Tap("U_Popup4/root/closeBtn"));
    engine->StepTime(0.5f);

    // Two seconds before the end the countdown runs out on screen.
    nowMs = (common().daojiTimeStamp - 2) * 1000;
    ASSERT_NE(Open<U_Popup4>(), nullptr);
    EXPECT_EQ(TextOf("root/timeCount"), "00:00:01");
    // Just over the two seconds that were left, so the last tick falls inside the step and the
    // popup swaps its buy buttons while open.
    engine->StepTime(2.1f);
    EXPECT_EQ(TextOf("root/timeCount"), "");
    EXPECT_FALSE(Active("root/buyBtn_1"));
    EXPECT_TRUE(Active("root/buyBtn_2"));
    ASSERT_TRUE(Tap("U_Popup4/root/closeBtn"));
    engine->StepTime(0.5f);

    // 24 hours or more after the first showing: full price only.
    nowMs = common().daojiTimeStamp * 1000 + 5000;
    // Emptied so that the message looked for next can only come from this opening.
    logs().Clear();
    ASSERT_NE(Open<U_Popup4>(), nullptr);
    EXPECT_TRUE(Logged("24小时过了"));
    EXPECT_FALSE(Active("root/buyBtn_1"));
    EXPECT_TRUE(Active("root/buyBtn_2"));
}

TEST_F(OfferTest, PricesShowOnlyWhenBothProductsAnswer) {
    struct Case {
        const char* name;
        std::vector<Vorlix::ProductInfo> products;
        bool shown;
    } cases[] = {
        {"both", {Product("first_purchase_base", "$4.99"), Product("first_purchase_discount", "$1.99")}, true},
        {"only the base", {Product("first_purchase_base", "$4.99")}, false},
        {"other products", {Product("remove_ads", "$2.99")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are reset for each case, or the prices of the case before would be taken as known
        // and no new request would be waiting.
        M_Sdk::Instance().isProductInfoReady = false;
        M_Sdk::Instance().productInfos.reset();
        ASSERT_NE(Open<U_Popup4>(), nullptr);
        EXPECT_FALSE(Active("root/kk")) << "hidden until the prices come";
        AnswerProducts(c.products);
        EXPECT_EQ(Active("root/kk"), c.shown);
        if (c.shown) {
            // The base price appears twice, next to the discount and on the full-price button.
            EXPECT_EQ(TextOf("root/kk/price_1_1"), "$4.99");
            EXPECT_EQ(TextOf("root/kk/price_1"), "$1.99");
            EXPECT_EQ(TextOf("root/buyBtn_2/price_2"), "$4.99");
        }
        // Missing prices still let the player buy.
        channel().calls.clear();
        ASSERT_TRUE(Tap("U_Popup4/root/buyBtn_1"));
        EXPECT_EQ(channel().calls, std::vector<std::string>{"pay(first_purchase_discount)"});
        // Ends the purchase in flight, so that the popup can be closed and the next case starts
        // afresh.
        PayResult(false, "first_purchase_discount");
        ASSERT_TRUE(Tap("U_Popup4/root/closeBtn"));
        engine->StepTime(0.5f);
    }
}

// Follows one offer through a double tap, a refused payment, a retry and a success, then reopens
// the game to see what was saved.
TEST_F(OfferTest, OnePurchaseInFlightAFailureAllowsARetryAndAPaidPackIsKept) {
    // Element 1 is the number of coins and element 2 the number of gems, as the sums at the end
    // show.
    remote().rc_is_purchase = {3, 50000, 10};
    engine->RecordEvent<>(Events::Pop4Cloes);
    const int coins = player().coin, gems = player().gem;
    ASSERT_NE(Open<U_Popup4>(), nullptr);
    AnswerProducts({Product("first_purchase_base", "$4.99"), Product("first_purchase_discount", "$1.99")});

    ASSERT_TRUE(Tap("U_Popup4/root/buyBtn_1"));
    // The second tap reaches the button but sends no request, since the first has not been
    // answered.
    ASSERT_TRUE(Tap("U_Popup4/root/buyBtn_1"));
    EXPECT_EQ(channel().calls, std::vector<std::string>{"pay(first_purchase_discount)"}) << "one request in flight";
    EXPECT_FALSE(Popup()->purchaseReady);

    PayResult(false, "first_purchase_discount");
    EXPECT_TRUE(IsOpen<U_Popup4>()) << "a failed purchase leaves the offer open";
    EXPECT_TRUE(Popup()->purchaseReady);
    EXPECT_FALSE(common().isBuyOK);
    EXPECT_EQ(player().coin, coins);

    ASSERT_TRUE(Tap("U_Popup4/root/buyBtn_1"));
    EXPECT_EQ(channel().calls.size(), 2u) << "the retry asks again";
    PayResult(true, "first_purchase_discount");
    engine->StepTime(0.5f);
    EXPECT_FALSE(IsOpen<U_Popup4>());
    // The closing event is recorded once although two payment results came in, as the failed one
    // did not close the popup.
    EXPECT_EQ(engine->events(), std::vector<std::string>{"Pop4Cloes_Event()"});

    Reopen();
    EXPECT_TRUE(common().isBuyOK);
    EXPECT_TRUE(common().frist_pop4);
    EXPECT_EQ(player().coin, coins + 50000);
    EXPECT_EQ(player().gem, gems + 10);
}

// The DISABLED_ prefix makes googletest skip this unless disabled tests are asked for.
TEST_F(OfferTest, DISABLED_OverTheMainMenuAPaidPackOrTheCloseButtonOpensTheQueuedSignIn) {
    for (const bool pay : {true, false}) {
        SCOPED_TRACE(pay ? "paid" : "closed");
        U_Main* menu = Open<U_Main>();
        ASSERT_NE(menu, nullptr);
        menu->popupQueue = {2};
        ASSERT_NE(Open<U_Popup4>(), nullptr);
        if (pay) {
            ASSERT_TRUE(Tap("U_Popup4/root/buyBtn_1"));
            PayResult(true, "first_purchase_discount");
        } else {
            ASSERT_TRUE(Tap("U_Popup4/root/closeBtn"));
        }
        EXPECT_TRUE(engine->StepUntil([] { return UIManager::Instance().Get<U_SignIn>() != nullptr; }, 120));
        EXPECT_TRUE(menu->popupQueue.empty());
        engine->StepTime(0.5f);
        EXPECT_FALSE(IsOpen<U_Popup4>());
        // The sign-in screen is closed so that the second round starts from the menu again.
        UIManager::Instance().Close<U_SignIn>(true);
        engine->StepTime(0.5f);
    }
    EXPECT_TRUE(common().isBuyOK);
}

TEST_F(OfferTest, AShortRemoteListLeavesItsAmountEmptyWithOneLine) {
    // Only element 0 is present, so both amounts are out of range. The offer must still open and
    // be for sale.
    remote().rc_is_purchase = {3};
    ASSERT_NE(Open<U_Popup4>(), nullptr);
    EXPECT_TRUE(Logged("rc_is_purchase has no element 1"));
    EXPECT_TRUE(Logged("rc_is_purchase has no element 2"));
    EXPECT_EQ(TextOf("root/pack/title_3"), "");
    EXPECT_TRUE(Active("root/buyBtn_1"));
}

}  // namespace
