// The top bar: counters, the reward switch, the debug cheat, and the views.

#include "MenusFixture.h"

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/AppConfig.h"
#include "core/SceneLoader.h"
#include "gameplay/showcase/SceneMainCtrol.h"
#include "screens/U_GameSelect.h"
#include "screens/U_Main.h"
#include "screens/U_Store.h"
#include "screens/U_TopBar.h"
#include "engine/ui/Button.h"

namespace {

// Opens the bar by itself on the Mid layer, which is why its buttons are clicked under MIDDLE in
// the paths below.
class TopBarTest : public MenusTest {
protected:
    U_TopBar* OpenBar() { return Open<U_TopBar>(UILayer::Mid); }
    // The path is relative to the screen's own transform and must lead to an object with a Text,
    // since neither lookup is checked here.
    std::string TextOf(BaseUI& s, const std::string& path) {
        return s.transform().Find(path)->gameObject().GetComponent<eng::Text>()->text();
    }
};

TEST_F(TopBarTest, CurrencyFormat) {
    // 999 and 1000 sit on either side of the first separator, and 1234567 needs a second one.
    const std::pair<int64_t, const char*> cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}};
    for (auto [amount, text] : cases) EXPECT_EQ(U_TopBar::FormatCurrency(amount), text) << amount;
}

TEST_F(TopBarTest, CountersFollowTheSaveAndTheAssetEvent) {
    player().coin = 12345;
    player().gem = 7;
    player().level = 4;
    // 200 experience at level 4 is expected to fill half of the level bar.
    player().experience = 200;
    // The flag works in reverse: false shows the dot, and true hides it once OnGameCtrl is
    // broadcast.
    common().controlRedDot = false;
    U_TopBar* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(TextOf(*bar, "top/coin/txt1_1"), "12,345");
    EXPECT_EQ(TextOf(*bar, "top/gem/txt1"), "7");
    EXPECT_EQ(TextOf(*bar, "top/motoLvBar/txt1_3"), "4");
    EXPECT_FLOAT_EQ(bar->transform().Find("top/motoLvBar/bar/Image_3")->gameObject().GetComponent<eng::Image>()->fillAmount(), 0.5f);
    EXPECT_TRUE(bar->redDot->activeSelf());

    // Both balances change in the save, but the labels wait for the event. The gem label still
    // reads 7 after the coin update although the save already holds 8.
    player().coin = 999;
    player().gem = 8;
    EventBus::Instance().Broadcast(Events::UpdateAsset, 1.f, true, 2);
    EXPECT_EQ(TextOf(*bar, "top/coin/txt1_1"), "999");
    EXPECT_EQ(TextOf(*bar, "top/gem/txt1"), "7");  // kind 2 is coins only
    EventBus::Instance().Broadcast(Events::UpdateAsset, 1.f, true, 1);
    EXPECT_EQ(TextOf(*bar, "top/gem/txt1"), "8");
    common().controlRedDot = true;
    EventBus::Instance().Broadcast(Events::OnGameCtrl);
    EXPECT_FALSE(bar->redDot->activeSelf());
}

TEST_F(TopBarTest, RewardSwitchOffLeavesThePlusButtonsBare) {
    remote().rc_is_rewardswitch = 0;
    U_TopBar* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    // The switch disables the Image on the button's object. This is separate from the object's
    // active state, which is what the views change.
    EXPECT_FALSE(bar->addCoinBtn->gameObject().GetComponent<eng::Image>()->enabled());
    EXPECT_FALSE(bar->addGemBtn->gameObject().GetComponent<eng::Image>()->enabled());
    te->Click("TeskCanvas/MIDDLE/U_TopBar/top/coin/addCoinBtn");
    // Half a second gives a popup time to register, so its absence means more than it would right
    // after the click.
    te->StepTime(0.5f);
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_Popup2"));
}

TEST_F(TopBarTest, CheatNeedsTheLogModeOutsideRelease) {
    // Log mode is on, so the release build type is what has to keep the click from adding coins.
    Vorlix::VorlixSdk::LOG_MODE = true;
    ASSERT_EQ(Vorlix::AppConfig::BUILD_TYPE(), Vorlix::BuildType::Release);  // the shipped settings
    player().coin = 10;
    U_TopBar* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    te->Click("TeskCanvas/MIDDLE/U_TopBar/top/coin/addCoinBtn");
    te->Step();
    EXPECT_EQ(player().coin, 10);
}

TEST_F(TopBarTest, ViewsSlideTheBarsAndShowTheirButtons) {
    U_TopBar* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    auto x = [](const eng::Ref<eng::RectTransform>& r) { return r->anchoredPosition().x; };
    // A hidden bar rests 100 units past its own width to the left, so a bar 300 wide would stop at
    // -400. The back button is checked with the same formula and its own width.
    const float out = -100.f - bar->motoLvBar->rect().width;
    // The order matters for the slides: views 1, 0 and 2 bring the back button in, out and in
    // again, while 3 and 4 must leave both bars where they are.
    struct Case {
        int view;
        bool set, coin, gem, back;  // back: the back button is in, the level bar out
    } cases[] = {
        {1, false, true, true, true}, {0, true, true, true, false}, {2, true, true, true, true},
        {3, true, true, true, true},  {4, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        bar->SetView(c.view);
        // The slide has to be over before the positions are compared with their resting values.
        te->StepTime(0.5f);
        EXPECT_EQ(int(bar->currentView), c.view);
        EXPECT_EQ(bar->setBtn->gameObject().activeSelf(), c.set);
        EXPECT_EQ(bar->addCoinBtn->gameObject().activeSelf(), c.coin);
        EXPECT_EQ(bar->addGemBtn->gameObject().activeSelf(), c.gem);
        EXPECT_FLOAT_EQ(x(bar->backMainBtn), c.back ? 0.f : -100.f - bar->backMainBtn->rect().width);
        EXPECT_FLOAT_EQ(x(bar->motoLvBar), c.back ? out : 0.f);
    }
    // Outside the views: the buttons go, the view is kept, nothing slides.
    bar->SetView(5);
    te->StepTime(0.5f);
    // The number is stored as given, although it matches none of the views in the table.
    EXPECT_EQ(int(bar->currentView), 5);
    EXPECT_FALSE(bar->setBtn->gameObject().activeSelf());
    EXPECT_FALSE(bar->addCoinBtn->gameObject().activeSelf());
    // View 4 ran last and left the level bar out and the back button in, so these are the
    // positions that must survive.
    EXPECT_FLOAT_EQ(x(bar->motoLvBar), out);
    EXPECT_FLOAT_EQ(x(bar->backMainBtn), 0.f);
}

}  // namespace

namespace {

class MenuNavigationTest : public MenusTest {
protected:
    template <class T>
    bool Shown() {
        // Being registered is not enough: a screen that is hidden, or still playing its way out,
        // does not count as shown.
        T* s = UIManager::Instance().Get<T>();
        return s && s->gameObject().activeInHierarchy() && !s->IsClosing();
    }
    // Lets slides and camera moves finish, because the walk compares camera positions exactly.
    void Settle() { te->StepTime(0.6f); }
};

// The same bar stays open for the whole walk while the screens are swapped around it. Its
// currentView and backCareerPanel decide where the back button leads.
TEST_F(MenuNavigationTest, BackWalksFromTheRepaintViewToModeSelectionAndTheMainMenu) {
    remote().ykver = 0;
    player().coin = 4321;
    bool sceneIn = false;
    SceneLoader::Instance().LoadScene("scenes/Main", [&sceneIn] { sceneIn = true; });
    // The showcase is asked for after the load callback has run, because it comes with the scene.
    ASSERT_TRUE(te->StepUntil([&] { return sceneIn; }, 600));
    SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance();
    ASSERT_NE(showcase, nullptr);
    auto camera = [showcase] { return showcase->mainTr->localPosition(); };
    U_TopBar* bar = Open<U_TopBar>(UILayer::Mid);
    ASSERT_NE(bar, nullptr);
    U_GameSelect* select = Open<U_GameSelect>(UILayer::Top);
    ASSERT_NE(select, nullptr);
    select->SetTopBarState(TopBarView::GameModePanel);
    EXPECT_EQ(bar->currentView, TopBarView::GameModePanel);

    // Upgrade: the store replaces mode selection, and the bar remembers the way back.
    select->upgradeButton->Press();
    ASSERT_TRUE(te->StepUntil([&] { return Shown<U_Store>(); }, 120));
    Settle();
    // Mode selection has to be gone from the manager, not merely hidden behind the store.
    EXPECT_EQ(UIManager::Instance().Get<U_GameSelect>(), nullptr);
    EXPECT_TRUE(bar->backCareerPanel);
    EXPECT_EQ(bar->currentView, TopBarView::StoreView);
    EXPECT_EQ(camera(), showcase->storeCameraPos);

    // The repaint view, as the store enters it; back goes to the bike list first, with the store
    // camera (the saved colour is put back on the same way).
    bar->SetView(TopBarView::StoreGaiZao);
    // SetView changes the bar alone, so the camera is sent to the repaint position separately.
    showcase->MoveCamera(SceneMainCtrol::kModifyView);
    Settle();
    ASSERT_TRUE(te->Click("TeskCanvas/MIDDLE/U_TopBar/top/backMainBtn"));
    Settle();
    EXPECT_TRUE(Shown<U_Store>());
    EXPECT_EQ(bar->currentView, TopBarView::StoreView);
    // The flag must survive this first step back, or the next click would lead to the main menu
    // instead of mode selection.
    EXPECT_TRUE(bar->backCareerPanel);
    EXPECT_EQ(camera(), showcase->storeCameraPos);

    // Then back to mode selection.
    ASSERT_TRUE(te->Click("TeskCanvas/MIDDLE/U_TopBar/top/backMainBtn"));
    ASSERT_TRUE(te->StepUntil([&] { return Shown<U_GameSelect>(); }, 120));
    Settle();
    EXPECT_EQ(UIManager::Instance().Get<U_Store>(), nullptr);
    EXPECT_EQ(bar->currentView, TopBarView::GameModePanel);
    EXPECT_FALSE(bar->backCareerPanel);

    // And to the main menu.
    ASSERT_TRUE(te->Click("TeskCanvas/MIDDLE/U_TopBar/top/backMainBtn"));
    ASSERT_TRUE(te->StepUntil([&] { return Shown<U_Main>(); }, 120));
    Settle();
    EXPECT_EQ(UIManager::Instance().Get<U_GameSelect>(), nullptr);
    EXPECT_EQ(bar->currentView, TopBarView::MainView);
    EXPECT_EQ(camera(), showcase->mainCameraPos);

    // Main menu -> store -> back.
    ASSERT_TRUE(te->Click("TeskCanvas/TOP/U_Main/menu/btn1_2"));
    ASSERT_TRUE(te->StepUntil([&] { return Shown<U_Store>(); }, 120));
    Settle();
    EXPECT_EQ(UIManager::Instance().Get<U_Main>(), nullptr);
    EXPECT_EQ(bar->currentView, TopBarView::StoreView);
    // The store is in the same view as before but was entered from the main menu. With the flag
    // off, the same back button now leads there.
    EXPECT_FALSE(bar->backCareerPanel);
    EXPECT_EQ(camera(), showcase->storeCameraPos);
    ASSERT_TRUE(te->Click("TeskCanvas/MIDDLE/U_TopBar/top/backMainBtn"));
    ASSERT_TRUE(te->StepUntil([&] { return Shown<U_Main>(); }, 120));
    Settle();
    EXPECT_EQ(UIManager::Instance().Get<U_Store>(), nullptr);
    EXPECT_EQ(bar->currentView, TopBarView::MainView);
    EXPECT_EQ(camera(), showcase->mainCameraPos);
    // Leaving the store must also leave the player's current bike on show.
    EXPECT_EQ(showcase->ShownId(), player().currentMoto);

    // Walking the menus spends nothing.
    PlayerDataStore::Instance().Save(SaveSectionNames::PLAYER);
    Reopen();
    EXPECT_EQ(player().coin, 4321);
}

}  // namespace
