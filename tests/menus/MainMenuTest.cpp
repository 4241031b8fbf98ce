// The main menu: the start-up popup queue, the sign-in red dot and the quick challenge of the
// test groups that lock mode selection.

#include "MenusFixture.h"

#include "core/CommonUtils.h"
#include "core/GameStarter.h"
#include "engine/net/NetworkReachability.h"
#include "screens/U_Main.h"

#include <set>

namespace {

// Drives the main menu on the headless engine: its queue of start-up popups, the sign-in dot and
// the start button. The popup test calls the queue's two steps by hand, so the state between them
// can be seen. The dot test writes a stored claim and opens a new menu on it. The quick challenge
// is tested twice, first by filling the run selection alone and then by clicking through to the
// game scene, offline and online.
class MainMenuTest : public MenusTest {
protected:
    U_Main* OpenMain() { return Open<U_Main>(UILayer::Top); }
    bool RedDot(U_Main& menu) { return Active(menu, "menu/btn1_3/redDot"); }
    // Seconds, from the fixture's clock fixed at noon, so the day can't turn over while a test
    // runs.
    int64_t Today() { return CommonUtils::UnixNow(); }
};

TEST_F(MainMenuTest, StartupQueueShowsTheOfferThenTheSignInOncePerStart) {
    common().isBuyOK = false;
    common().frist_pop4 = false;
    common().appViewShow = false;  // not a condition: the offer still queues
    // A default claim record counts as not yet claimed, which the pending check below relies on.
    common().signInData = SignInData{};
    GameStarter::OpenPurchase = true;
    U_Main* menu = OpenMain();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->signInPending);
    menu->EnqueueStartupPopups();
    // 1 stands for the offer (U_Popup4) and 2 for the sign-in (U_SignIn); the front entry is shown
    // first.
    EXPECT_EQ(menu->popupQueue, (std::deque<int>{1, 2}));
    menu->ShowNextPopup();
    // The entry leaves the queue when its popup is asked for, before the steps that let the popup
    // appear.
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
    // Opening the menu doesn't fill the queue by itself; that takes the call to
    // EnqueueStartupPopups.
    EXPECT_TRUE(menu->popupQueue.empty());
    common().frist_pop4 = false;  // the offer marks itself shown when it opens
    menu->EnqueueStartupPopups();
    // The 2 is gone although nothing was claimed: the sign-in's turn is remembered outside the
    // menu object, which is a new one here.
    EXPECT_EQ(menu->popupQueue, (std::deque<int>{1}));

    // Bought, already shown or switched off: no offer.
    for (int i = 0; i < 3; ++i) {
        common().isBuyOK = i == 0;
        common().frist_pop4 = i == 1;
        GameStarter::OpenPurchase = i != 2;
        // Each round breaks one condition and keeps the other two good: bought at 0, already shown
        // at 1, switched off at 2. So each is shown to block the offer alone.
        menu->popupQueue.clear();
        menu->EnqueueStartupPopups();
        EXPECT_TRUE(menu->popupQueue.empty()) << i;
    }
    // Static, and not among the switches the fixture's Shutdown puts back.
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
    // The first row has today's stamp but a click number of -1, and the dot still shows: the
    // number is looked at as well as the day. The last row's stamp is 86400 s earlier, noon of the
    // day before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SignInData sign;
        sign.ClickSigninNum = c.click;
        sign.SignTimeStamp = c.stamp;
        common().signInData = sign;
        U_Main* menu = OpenMain();
        ASSERT_NE(menu, nullptr);
        // The flag and the visible dot are checked apart, since the popup queue depends on the
        // flag.
        EXPECT_EQ(menu->signInPending, c.dot);
        EXPECT_EQ(RedDot(*menu), c.dot);
        UIManager::Instance().Close<U_Main>(true);
        te->Step(2);
    }
}

TEST_F(MainMenuTest, QuickChallengeKeepsNightForLaterTimeTrialLevels) {
    remote().ykver = 2;
    // The two sides of the limit: level 2 must not give a night in 200 draws, level 3 must give at
    // least one.
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        player().currentTimeTrailLevel = level;
        std::set<TimeOfDay> seen;
        for (int i = 0; i < 200; ++i) {
            // Static, so no menu has to be open.
            U_Main::FillQuickChallenge();
            EXPECT_EQ(GameStateData::gameMode, GameMode::TimeTrial);
            seen.insert(GameStateData::timeOfDay);
        }
        EXPECT_EQ(seen.count(TimeOfDay::Night) > 0, level >= 3);
    }
    // Group 3 turns the same call into a boss run, whose time of day is fixed.
    remote().ykver = 3;
    U_Main::FillQuickChallenge();
    EXPECT_EQ(GameStateData::gameMode, GameMode::Boss);
    EXPECT_EQ(GameStateData::timeOfDay, TimeOfDay::Noon);
}

TEST_F(MainMenuTest, QuickChallengeStartsTheRunOnlyOnline) {
    remote().ykver = 2;
    remote().rc_normal = {0, 5};  // mode selection stays locked
    // Makes sure the start button leads to the quick challenge here.
    ASSERT_FALSE(RemoteConfigManager::Instance().IsNormalUnlocked());
    Trel_GM& gm = Trel_GM::Instance();
    te->scenes().DontDestroyOnLoad(&gm.gameObject());  // as start-up keeps it
    bool online = false;
    eng::NetworkReachability::SetProvider([&online] { return online; });
    U_Main* menu = OpenMain();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Click(*menu, "TOP", "startBtn"));
    // A few frames for a wrongly started load to show itself before the checks that nothing began.
    te->Step(5);
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_Loading"));
    EXPECT_NE(gm.SceneCode(), 1);
    EXPECT_EQ(UIManager::Instance().Get<U_Main>(), menu);

    online = true;
    // The error screen is closed first, so that the second click lands on the menu.
    UIManager::Instance().Close("U_NetError", true);
    eng::Time::SetTimeScale(1);
    te->StepTime(0.5f);
    ASSERT_TRUE(Click(*menu, "TOP", "startBtn"));
    EXPECT_TRUE(te->StepUntil([&] { return gm.SceneCode() == 1; }, 120));
    te->Step(2);
    EXPECT_EQ(GameStateData::gameMode, GameMode::TimeTrial);
    EXPECT_EQ(UIManager::Instance().Get<U_Main>(), nullptr);
    eng::NetworkReachability::SetProvider({});
}

}  // namespace
