// The main menu: the start-up popup queue, the sign-in red dot and the quick challenge of the
// test groups that lock mode selection.

#include "MenusFixture.h"

#include "core/CommonUtils.h"
#include "core/GameStarter.h"
#include "screens/U_Main.h"

#include <set>

namespace {

class MainMenuTest : public MenusTest {
protected:
    U_Main* OpenMain() { return Open<U_Main>(UILayer::Top); }
    bool RedDot(U_Main& menu) { return Active(menu, "menu/btn1_3/redDot"); }
    int64_t Today() { return CommonUtils::UnixNow(); }
};

TEST_F(MainMenuTest, StartupQueueShowsTheOfferThenTheSignInOncePerStart) {
    common().isBuyOK = false;
    common().frist_pop4 = false;
    common().appViewShow = false;  // not a condition: the offer still queues
    common().signInData = SignInData{};
    GameStarter::OpenPurchase = true;
    U_Main* menu = OpenMain();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->signInPending);
    menu->EnqueueStartupPopups();
    EXPECT_EQ(menu->popupQueue, (std::deque<int>{1, 2}));
    menu->ShowNextPopup();
    EXPECT_EQ(menu->popupQueue, (std::deque<int>{2}));
    te->Step(3);
    EXPECT_TRUE(UIManager::Instance().IsRegistered("U_Popup4"));
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_SignIn"));
    menu->ShowNextPopup();
    EXPECT_TRUE(menu->popupQueue.empty());
    te->Step(3);
    EXPECT_TRUE(UIManager::Instance().IsRegistered("U_SignIn"));
    menu->ShowNextPopup();  // nothing left: nothing happens

    // A later main menu before the app restarts queues the offer only.
    UIManager::Instance().Close<U_Main>(true);
    te->Step(2);
    menu = OpenMain();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->popupQueue.empty());
    common().frist_pop4 = false;  // the offer marks itself shown when it opens
    menu->EnqueueStartupPopups();
    EXPECT_EQ(menu->popupQueue, (std::deque<int>{1}));

    // Bought, already shown or switched off: no offer.
    for (int i = 0; i < 3; ++i) {
        common().isBuyOK = i == 0;
        common().frist_pop4 = i == 1;
        GameStarter::OpenPurchase = i != 2;
        menu->popupQueue.clear();
        menu->EnqueueStartupPopups();
        EXPECT_TRUE(menu->popupQueue.empty()) << i;
    }
    GameStarter::OpenPurchase = true;
}

TEST_F(MainMenuTest, SignInRedDotFollowsTheStoredClaim) {
    struct Case {
        const char* what;
        int click;
        int64_t stamp;
        bool dot;
    } cases[] = {
        {"never claimed, even with today's stamp", -1, Today(), true},
        {"claimed today", 2, Today(), false},
        {"claimed yesterday", 2, Today() - 86400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SignInData sign;
        sign.ClickSigninNum = c.click;
        sign.SignTimeStamp = c.stamp;
        common().signInData = sign;
        U_Main* menu = OpenMain();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->signInPending, c.dot);
        EXPECT_EQ(RedDot(*menu), c.dot);
        UIManager::Instance().Close<U_Main>(true);
        te->Step(2);
    }
}

TEST_F(MainMenuTest, QuickChallengeKeepsNightForLaterTimeTrialLevels) {
    remote().ykver = 2;
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        player().currentTimeTrailLevel = level;
        std::set<TimeOfDay> seen;
        for (int i = 0; i < 200; ++i) {
            U_Main::FillQuickChallenge();
            EXPECT_EQ(GameStateData::gameMode, GameMode::TimeTrial);
            seen.insert(GameStateData::timeOfDay);
        }
        EXPECT_EQ(seen.count(TimeOfDay::Night) > 0, level >= 3);
    }
    remote().ykver = 3;
    U_Main::FillQuickChallenge();
    EXPECT_EQ(GameStateData::gameMode, GameMode::Boss);
    EXPECT_EQ(GameStateData::timeOfDay, TimeOfDay::Noon);
}

}  // namespace
