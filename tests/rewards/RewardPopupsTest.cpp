// The rewarded-advert popups, the rating popup, the new-mode popup and the control choice.

#include "RewardsFixture.h"

#include "core/CommonUtils.h"
#include "core/EventNames.h"
#include "core/Trel_GM.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/U_Popup1.h"
#include "screens/U_Popup2.h"
#include "screens/U_Popup3.h"
#include "screens/U_Popup6.h"
#include "screens/U_Popup9.h"

namespace {

using rewardstest::RewardsFixture;

// Opens each popup on the middle layer or the default one, taps it by object path, and compares
// coins, gems and saved flags before and after. Video results come from the test channel, whose
// stored callbacks a test calls by hand to play a success or a failure. Active and TextOf take the
// screen as an argument because several popups are covered.
class RewardPopupsTest : public RewardsFixture {
protected:
    // An unknown path counts as not active, so a misspelt path would satisfy an expected false.
    bool Active(const BaseUI& screen, const std::string& path) {
        const eng::Transform* t = screen.transform().Find(path);
        return t && t->gameObject().activeInHierarchy();
    }
    std::string TextOf(const BaseUI& screen, const std::string& path) {
        const eng::Transform* t = screen.transform().Find(path);
        const eng::Text* text = t ? t->gameObject().GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Closes nothing by itself: it gives a popup whose button was already tapped half a second to
    // finish and unregister.
    void CloseAll() { engine->StepTime(0.5f); }
};

// Each popup goes through a failed video and then a successful one without being reopened, which
// shows that a failure neither pays nor uses up the offer.
TEST_F(RewardPopupsTest, AWatchedVideoPaysAndClosesAFailedOneLeavesTheOfferOpen) {
    struct Case {
        const char* name;
        bool popup2;
        int kind;
        int coins, gems;
    } cases[] = {{"U_Popup1 coins", false, 0, 5000, 0}, {"U_Popup2 coins", true, 2, 5000, 0}, {"U_Popup2 gems", true, 1, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives both branches of the conditional the common type BaseUI*. The second
        // popup takes its kind as a parameter: 1 offers gems, 2 offers coins.
        BaseUI* screen = c.popup2 ? static_cast<BaseUI*>(Open<U_Popup2>({c.kind}, UILayer::Mid)) : Open<U_Popup1>({}, UILayer::Mid);
        ASSERT_NE(screen, nullptr);
        const std::string name = c.popup2 ? "U_Popup2" : "U_Popup1";
        if (c.popup2) {
            EXPECT_EQ(TextOf(*screen, "root/title"), LanguageManager::Instance().GetText(c.kind == 1 ? "extra_1" : "extra_2"));
            EXPECT_EQ(Active(*screen, "root/gem"), c.kind == 1);
            EXPECT_EQ(Active(*screen, "root/coin"), c.kind != 1);
        }
        const int coins = player().coin, gems = player().gem;

        ASSERT_TRUE(Tap(name + "/root/btn2", UILayer::Mid));
        ASSERT_TRUE(channel().videoFail);
        // The channel keeps the callbacks of the running video, and calling one ends that video.
        // The balance may not move on a failure.
        channel().videoFail();
        engine->StepTime(0.5f);
        EXPECT_EQ(player().coin, coins);
        EXPECT_EQ(player().gem, gems);
        EXPECT_TRUE(UIManager::Instance().IsRegistered(name)) << "a failed video leaves the popup open";

        // The advert pacing lets the next video start at once only after its pause.
        M_Sdk::Instance().nextVideoTime = -9999;
        ASSERT_TRUE(Tap(name + "/root/btn2", UILayer::Mid));
        ASSERT_TRUE(channel().videoSuccess);
        channel().videoSuccess();
        engine->StepTime(0.5f);
        EXPECT_EQ(player().coin, coins + c.coins);
        EXPECT_EQ(player().gem, gems + c.gems);
        EXPECT_FALSE(UIManager::Instance().IsRegistered(name));
        // The video that has just paid starts the pause again, so it is lifted for the next case
        // too.
        M_Sdk::Instance().nextVideoTime = -9999;
    }
    const int coins = player().coin, gems = player().gem;
    // The balance must match after a restart as well, which shows that the rewards were saved and
    // not only held in memory.
    Reopen();
    EXPECT_EQ(player().coin, coins);
    EXPECT_EQ(player().gem, gems);
}

TEST_F(RewardPopupsTest, TheDefaultChannelPaysNothingAndCloseButtonsCloseWithoutPaying) {
    // Reopens on the default channel instead of the one that the other tests answer by hand.
    Reopen(false);
    const int coins = player().coin, gems = player().gem;
    U_Popup1* popup1 = Open<U_Popup1>({}, UILayer::Mid);
    ASSERT_NE(popup1, nullptr);
    // The result of the tap is not checked. What counts is that two seconds later nothing was paid
    // and the popup is still registered.
    Tap("U_Popup1/root/btn2", UILayer::Mid);
    engine->StepTime(2);
    EXPECT_EQ(player().coin, coins);
    EXPECT_TRUE(UIManager::Instance().IsRegistered("U_Popup1"));
    EXPECT_TRUE(Tap("U_Popup1/root/btn1", UILayer::Mid));
    U_Popup2* popup2 = Open<U_Popup2>({1}, UILayer::Mid);
    ASSERT_NE(popup2, nullptr);
    Tap("U_Popup2/root/btn2", UILayer::Mid);
    engine->StepTime(2);
    EXPECT_TRUE(Tap("U_Popup2/root/closeBtn", UILayer::Mid));
    CloseAll();
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_Popup1"));
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_Popup2"));
    EXPECT_EQ(player().coin, coins);
    EXPECT_EQ(player().gem, gems);
}

// Four or five stars pay 2 gems, grant bike 2 and lead to the store, while fewer stars do none of
// this. The bike must not be granted a second time to a player who has it.
TEST_F(RewardPopupsTest, RatingMarksItselfShownAndHighRatingsGiveGemsAndBikeTwoOnce) {
    struct Case {
        const char* name;
        int star;  // 0-based
        bool ownsBike2;
        int gems, bike2Count;
        bool toStore;
    } cases[] = {{"one star", 0, false, 0, 0, false},
                 {"three stars", 2, false, 0, 0, false},
                 {"four stars", 3, false, 2, 1, true},
                 {"five stars, bike 2 owned", 4, true, 2, 1, true}};
    const char* names[] = {"star", "star_1", "star_2", "star_3", "star_4"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bike granted by one case would still be there in the next, and the last case adds
        // its own copy, so it is taken away first.
        player().motos.erase(std::remove_if(player().motos.begin(), player().motos.end(), [](const MotosData& m) { return m.motoID == 2; }),
                             player().motos.end());
        if (c.ownsBike2) player().motos.push_back(MotosData{2, 3});
        common().frist_pop3 = false;
        Trel_GM::isJumpApp = false;
        channel().calls.clear();
        const int gems = player().gem;
        U_Popup3* screen = Open<U_Popup3>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(common().frist_pop3) << "marked on opening";
        // Three stars are lit before the player has touched anything.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Active(*screen, std::string("root/stars/") + names[i] + "/on"), i < 3);
        ASSERT_TRUE(Tap(std::string("U_Popup3/root/stars/") + names[c.star]));
        // The tapped star and those before it are lit: index 3, the fourth star, lights 0 to 3.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Active(*screen, std::string("root/stars/") + names[i] + "/on"), i <= c.star);
        EXPECT_EQ(player().gem, gems + c.gems);
        EXPECT_EQ(OwnedCount(2), c.bike2Count);
        EXPECT_EQ(Trel_GM::isJumpApp, c.toStore);
        EXPECT_EQ(channel().calls.size(), c.toStore ? 1u : 0u);
        CloseAll();
        EXPECT_FALSE(UIManager::Instance().IsRegistered("U_Popup3"));
    }
    Trel_GM::isJumpApp = false;
    // The close button also leaves the rating marked, and the marks survive a fresh engine.
    common().frist_pop3 = false;
    ASSERT_NE(Open<U_Popup3>(), nullptr);
    EXPECT_TRUE(Tap("U_Popup3/root/closeBtn"));
    CloseAll();
    Reopen();
    EXPECT_TRUE(common().frist_pop3);
    // The single bike comes from the last case of the loop. Closing by the button added none, and
    // it outlived the restart.
    EXPECT_EQ(OwnedCount(2), 1);
}

// One opening goes through all unlocked modes, with a button press between them, and marks them as
// seen so that a later opening has nothing left.
TEST_F(RewardPopupsTest, NewModePopupStepsThroughEveryUnlockedModeOnceThenCloses) {
    player().currentCareerLevel = 50;
    // False means not yet announced. Level 50 is beyond the highest unlock level, so all three
    // modes are waiting.
    player().endlessModePopup = player().timeTrialModePopup = player().bossModePopup = false;
    U_Popup6* screen = Open<U_Popup6>();
    ASSERT_NE(screen, nullptr);
    const char* keys[] = {"des_endless", "des_timetrail", "boss_mode_des"};
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(TextOf(*screen, "root/des"), LanguageManager::Instance().GetText(keys[mode]));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->modeImageRoot->GetChild(i)->gameObject().activeSelf(), i == mode);
        EXPECT_TRUE(Active(*screen, "root/btn1")) << "shown once the panel is in";
        // The tap hides the button it lands on, so the harness cannot tell it took; what follows does.
        Tap("U_Popup6/root/btn1");
        // After the third mode no other follows, so that tap closes the popup instead and there is
        // no button to wait for.
        if (mode < 2) {
            EXPECT_FALSE(Active(*screen, "root/btn1")) << "hidden while the next mode scales in";
            engine->StepTime(0.4f);
        }
    }
    CloseAll();
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_Popup6"));
    Reopen();
    // Read after the restart, so the three marks have to be in the saved data.
    EXPECT_TRUE(player().endlessModePopup && player().timeTrialModePopup && player().bossModePopup);

    // Nothing pending: no mode shows and the button closes it.
    U_Popup6* empty = Open<U_Popup6>();
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->HasPendingMode());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(empty->modeImageRoot->GetChild(i)->gameObject().activeSelf());
    ASSERT_TRUE(Tap("U_Popup6/root/btn1"));
    CloseAll();
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_Popup6"));
}

// The first element of the remote list switches it on, and the next three replace the table levels
// 3, 6 and 10 one by one. In the last case {1, 20} raises only the endless mode to 20, so at level
// 6 the time trial still follows the table and is the only one unlocked.
TEST_F(RewardPopupsTest, NewModeUnlockLevelsFollowTheTableOrTheRemoteListInGroupsTwoAndThree) {
    struct Case {
        const char* name;
        int group;
        std::vector<int> modeUnlock;
        int careerLevel;
        bool endless, timeTrial, boss;
    } cases[] = {
        {"table levels 3/6/10 at 6", 1, {1, 1, 1, 1}, 6, true, true, false},
        {"group 2, remote 8/4/12 at 5", 2, {1, 8, 4, 12}, 5, false, true, false},
        {"group 3, remote off", 3, {0, 8, 4, 12}, 5, true, false, false},
        {"group 2, short remote list keeps the rest", 2, {1, 20}, 6, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remote().ykver = c.group;
        remote().rc_normal = {1, 5};
        remote().rc_mode_unlock = c.modeUnlock;
        player().currentCareerLevel = c.careerLevel;
        const bool expected[] = {c.endless, c.timeTrial, c.boss};
        for (int mode = 0; mode < 3; ++mode) {
            // Only the mode under test is left unseen, so a pending mode can be no other than this
            // one.
            player().endlessModePopup = mode != 0;
            player().timeTrialModePopup = mode != 1;
            player().bossModePopup = mode != 2;
            // The popup is asked directly and is not opened, so no mode gets marked as seen.
            U_Popup6 probe;
            EXPECT_EQ(probe.HasPendingMode(), expected[mode]) << "mode " << mode;
        }
    }
}

// Separates what a choice changes at once, the steering and the highlights, from what waits for
// the continue button: the report, the running time and the callback.
TEST_F(RewardPopupsTest, ControlChoiceHoldsTheGameStartsOnButtonsAndReportsOnlyOnContinue) {
    int closed = 0;
    engine->RecordEvent<>(Events::OnGameCtrl);
    // Set to the opposite of what is expected, so that finding buttons afterwards proves that
    // opening the popup changed it.
    ControlSettings::SetSteeringType(SteeringType::Tilt);
    U_Popup9* screen = Open<U_Popup9>({std::function<void()>([&] { ++closed; })});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    // The panel has reached full size with the time scale at 0, so its animation cannot depend on
    // scaled time.
    EXPECT_FLOAT_EQ(screen->animPanel->localScale().x, 1) << "pops in although time stands";
    EXPECT_FALSE(screen->tiltChosen);
    EXPECT_EQ(ControlSettings::steeringType(), SteeringType::Buttons);
    EXPECT_TRUE(screen->leftButtonSelectFlag->activeSelf());
    EXPECT_FALSE(screen->rightButtonSelectFlag->activeSelf());
    EXPECT_EQ(screen->desText->text(), LanguageManager::Instance().GetText("control_normal"));
    // Picks the "action" value out of the tracked "levels" entries, in the order they were sent,
    // and passes over entries without one.
    auto actions = [&] {
        std::vector<std::string> out;
        for (const auto& [name, items] : channel().tracked)
            if (const Vorlix::KVValue* action = items.Find("action"); name == "levels" && action)
                out.push_back(Vorlix::KVValueText(*action));
        return out;
    };
    EXPECT_EQ(actions(), std::vector<std::string>{"control_choose"});

    ASSERT_TRUE(Tap("U_Popup9/root/rightBtn"));
    EXPECT_TRUE(screen->tiltChosen);
    EXPECT_EQ(ControlSettings::steeringType(), SteeringType::Tilt);
    EXPECT_FALSE(screen->leftButtonSelectFlag->activeSelf());
    EXPECT_TRUE(screen->rightButtonSelectFlag->activeSelf());
    EXPECT_EQ(screen->rightButtonText->color(), CommonUtils::ParseHexColor("#F12B30"));
    EXPECT_EQ(screen->leftButtonText->color(), eng::Color::Black());
    EXPECT_EQ(screen->desText->text(), LanguageManager::Instance().GetText("control_gravity"));
    EXPECT_EQ(actions(), std::vector<std::string>{"control_choose"}) << "a choice alone reports nothing";
    // Two control events are recorded by now, while the reports still hold only the first entry.
    EXPECT_EQ(engine->events().size(), 2u);

    ASSERT_TRUE(Tap("U_Popup9/root/continueBtn"));
    // The outer parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    EXPECT_EQ(actions(), (std::vector<std::string>{"control_choose", "control_gravity"}));
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_EQ(closed, 1);
    CloseAll();
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_Popup9"));
}

}  // namespace
