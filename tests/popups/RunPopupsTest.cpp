// The popups a run opens over itself: the roadblock and helicopter help, the helicopter's run
// end, the endless record and the two one-time guides.

#include "PopupsFixture.h"

#include "core/AssetLoader.h"
#include "core/AtlasManager.h"
#include "data/AtlasSoConfig.h"
#include "data/MotorTable.h"
#include "data/RemoteConfigManager.h"
#include "screens/U_PlaneOver.h"
#include "screens/U_Popup5.h"
#include "screens/U_Popup7.h"
#include "screens/U_Popup7_1.h"
#include "screens/U_RoadBlock.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <any>

namespace {

// Drives the popups that interrupt or end a run and checks what they do to the clock, the run
// state and the events. Most tests are tables of cases: state is set, the popup is opened, its
// buttons are tapped by child name, and texts, sprites and visibility are read back. The time
// scale matters throughout, because the help and guide popups stop it and must start it again when
// they close. StepTime still advances real time while the scale is 0, and that is what the resume
// countdowns and the delayed run end are measured with.
class RunPopupsTest : public PopupsTest {
protected:
    // A missing child, image or sprite gives an empty string, so the comparison fails with a
    // readable message instead of a crash.
    static std::string SpriteOf(eng::Component& screen, const std::string& name) {
        eng::Transform* t = FindNamed(screen.transform(), name);
        eng::Image* image = t ? t->gameObject().GetComponent<eng::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name() : "";
    }
};

TEST_F(RunPopupsTest, RoadblockHelpPagesBackAndForthAndOnlyOkResumes) {
    struct Case {
        // The kind is the popup's argument; page1 and page2 are text keys, and the pictures are
        // parts of sprite names.
        int kind;
        const char* page1;
        const char* page2;
        const char* picture1;
        const char* picture2;
    };
    const Case cases[] = {
        {0, "t2510_2", "t2510_3", "help_block_1", "help_block_2"},
        {1, "t2510_6", "t2510_7", "help_plane_1", "help_plane_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        eng::Time::SetTimeScale(1);
        PlayerDataStore& store = PlayerDataStore::Instance();
        U_RoadBlock* help = Open<U_RoadBlock>(UIArgs{std::any(c.kind)});
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
        // Opening alone marks the tip as seen, before any button is tapped; kind 0 clears the
        // obstacle flag and kind 1 the plane flag.
        EXPECT_FALSE(c.kind == 0 ? store.IsObstacleGuidePending() : store.IsPlaneFirstTipPending());
        const std::string page1 = LanguageManager::Instance().GetText(c.page1);
        const std::string page2 = LanguageManager::Instance().GetText(c.page2);
        // Rounds 0 and 1 go back to page 1 and so check it again after paging; round 2 stays on
        // page 2, where "okBtn" can be tapped.
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(TextOf(*help, "des"), page1);
            // Searched as part of the name, so the sprite may carry a prefix or suffix.
            EXPECT_NE(SpriteOf(*help, "img").find(c.picture1), std::string::npos) << SpriteOf(*help, "img");
            EXPECT_TRUE(Shown(*help, "nextBtn"));
            EXPECT_FALSE(Shown(*help, "previousBtn"));
            EXPECT_FALSE(Shown(*help, "okBtn"));
            // The tap hides the button it lands on, so the page says whether it took.
            Tap(*help, "nextBtn");
            te.Step();
            EXPECT_EQ(TextOf(*help, "des"), page2);
            EXPECT_NE(SpriteOf(*help, "img").find(c.picture2), std::string::npos) << SpriteOf(*help, "img");
            EXPECT_FALSE(Shown(*help, "nextBtn"));
            EXPECT_TRUE(Shown(*help, "previousBtn"));
            EXPECT_TRUE(Shown(*help, "okBtn"));
            if (round < 2) {
                Tap(*help, "previousBtn");
                te.Step();
            }
        }
        // Paging never resumes; "okBtn" does, after the resume countdown (real time).
        EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
        ASSERT_TRUE(Tap(*help, "okBtn"));
        te.Step();
        // The popup is gone a frame after the tap, yet the clock still stands; it runs again only
        // within the 2 seconds that follow.
        EXPECT_EQ(UIManager::Instance().Get<U_RoadBlock>(), nullptr);
        EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
        te.StepTime(2);
        EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    }
}

TEST_F(RunPopupsTest, RoadblockHelpWithoutAKindShowsTheRoadblockPages) {
    // No argument and an argument of the wrong type behave alike: the string "1" is not read as
    // kind 1 but falls back to kind 0, with one log line naming the popup.
    for (const UIArgs& args : {UIArgs{}, UIArgs{std::any(std::string("1"))}}) {
        te.logs().Clear();
        U_RoadBlock* help = Open<U_RoadBlock>(args);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->helpKind, 0);
        EXPECT_EQ(TextOf(*help, "des"), LanguageManager::Instance().GetText("t2510_2"));
        EXPECT_EQ(Logged("U_RoadBlock"), 1);
        // "okBtn" is on page 2 only, so the page must be turned first.
        Tap(*help, "nextBtn");
        ASSERT_TRUE(Tap(*help, "okBtn"));
        te.StepTime(2);
    }
}

TEST_F(RunPopupsTest, PlaneOverEndsTheRunOnceAfterItsDelayOrAtNext) {
    struct Case {
        GameMode mode;
        bool tapNext;
        bool missionReset;
    };
    const Case cases[] = {
        {GameMode::Endless, false, true},
        {GameMode::Career, true, true},
        {GameMode::TimeTrial, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        te.ClearEvents();
        GameStateData::ResetRun();
        GameStateData::gameMode = c.mode;
        // A value apart from -1, so a reset and an untouched timer can be told from each other at
        // the end.
        ctrl->timeLeft = 30;
        // Cleared so that the check below proves the popup itself paused the controller.
        ctrl->isPause = false;
        // Opened without the fixture's helper, whose extra half second would use up part of the
        // delay measured below.
        UIManager::Instance().Open(U_PlaneOver::UIAddress, int(UILayer::Top), {std::any(0)}, {}, {});
        ASSERT_TRUE(te.StepUntil([] { return UIManager::Instance().Get<U_PlaneOver>() != nullptr; }, 60));
        U_PlaneOver* over = UIManager::Instance().Get<U_PlaneOver>();
        EXPECT_EQ(GameStateData::gameState, GameState::Finished);
        EXPECT_TRUE(ctrl->isPause);
        // Real time: a stopped clock does not hold the run end.
        eng::Time::SetTimeScale(0);
        if (c.tapNext) {
            te.StepTime(0.5f);
            EXPECT_TRUE(te.events().empty());
            ASSERT_TRUE(Tap(*over, "nextBtn"));
            EXPECT_TRUE(Tap(*over, "nextBtn"));  // a second tap before the popup is gone
        } else {
            // No event after 2.4 seconds, then one within the next 3, with the time scale at 0
            // throughout.
            te.StepTime(2.4f);
            EXPECT_TRUE(te.events().empty());
        }
        te.StepTime(3);
        // The whole list is compared, so a second run end, such as one from the second tap, would
        // fail here.
        EXPECT_EQ(te.events(), std::vector<std::string>{"HandleGameOver_Event()"});
        EXPECT_TRUE(GameStateData::planeDeath);
        // Endless and Career set the controller's timer to -1, while TimeTrial keeps the 30 from
        // above.
        EXPECT_EQ(ctrl->timeLeft, c.missionReset ? -1.0f : 30.0f);
        EXPECT_EQ(UIManager::Instance().Get<U_PlaneOver>(), nullptr);
        eng::Time::SetTimeScale(1);
    }
}

TEST_F(RunPopupsTest, RecordPopupShowsTheDistanceAndBikeOnlyForOneArgument) {
    // The motorbike table and the sprite atlases must be loaded before the popup can find the
    // picture.
    ASSERT_TRUE(LoadConfigs(te));
    D_Player& player = *PlayerDataStore::Instance().DPlayer;
    // The popup is expected to show the sprite named by template_2 of the player's current
    // motorbike.
    const std::string bike = MotorTable::GetMotor(player.currentMoto).template_2;
    ASSERT_FALSE(bike.empty());
    struct Case {
        const char* name;
        UIArgs args;
        const char* text;
        bool picture;
    };
    // The distance is rounded to two decimals: 12.345f is stored slightly above 12.345 and so
    // gives 12.35. Without exactly one float argument the popup still opens and closes, but with
    // an empty text and no picture.
    const Case cases[] = {
        {"one distance", {std::any(12.345f)}, "12.35km", true},
        {"none", {}, "", false},
        {"two", {std::any(3.0f), std::any(4.0f)}, "", false},
        {"not a number", {std::any(std::string("7"))}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        U_Popup5* record = Open<U_Popup5>(c.args);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(TextOf(*record, "scoreText"), c.text);
        EXPECT_EQ(Shown(*record, "motoImage"), c.picture);
        if (c.picture && record->motoImage->sprite()) {
            EXPECT_EQ(record->motoImage->sprite()->name(), bike);
        }
        ASSERT_TRUE(Tap(*record, "btn1"));
        te.Step();
        EXPECT_EQ(UIManager::Instance().Get<U_Popup5>(), nullptr);
    }
}

TEST_F(RunPopupsTest, PoliceGuideTurnsItsPageThenClosesAndResumes) {
    GameStateData::gameMode = GameMode::TimeTrial;
    // These two numbers come back as the last arguments of the event expected below, (true, 2, 3).
    GameStateData::escapeTimesNum = 2;
    PlayerDataStore::Instance().DPlayer->escapeTimesTask = 3;
    // The pages and the resume are the same for both settings; only 1 also sends the police task
    // event.
    for (int policeTask : {1, 0}) {
        SCOPED_TRACE(policeTask);
        te.ClearEvents();
        RemoteConfigManager::Instance().configs.rc_policetask = policeTask;
        eng::Time::SetTimeScale(1);
        U_Popup7* guide = Open<U_Popup7>();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
        EXPECT_EQ(TextOf(*guide, "description"), LanguageManager::Instance().GetText("police_guide"));
        EXPECT_TRUE(Shown(*guide, "img1"));
        EXPECT_FALSE(Shown(*guide, "img2"));

        ASSERT_TRUE(Tap(*guide, "continueButton"));
        te.Step();
        ASSERT_NE(UIManager::Instance().Get<U_Popup7>(), nullptr);
        // The first tap turns the page and leaves the popup open and the clock stopped.
        EXPECT_EQ(guide->pressCount, 1);
        EXPECT_EQ(TextOf(*guide, "description"), LanguageManager::Instance().GetText("police_guide_1"));
        EXPECT_FALSE(Shown(*guide, "img1"));
        EXPECT_TRUE(Shown(*guide, "img2"));
        EXPECT_EQ(eng::Time::TimeScale(), 0.0f);

        // Two taps without a step between them: the second finds the popup still there and must
        // not send the event twice.
        ASSERT_TRUE(Tap(*guide, "continueButton"));
        EXPECT_TRUE(Tap(*guide, "continueButton"));  // before the popup is gone: nothing more
        te.Step();
        EXPECT_EQ(UIManager::Instance().Get<U_Popup7>(), nullptr);
        // The clock runs again a single frame after the tap; this guide has no resume countdown.
        EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
        const std::vector<std::string> task{"ShowPoliceTask_Event(true, 2, 3)"};
        EXPECT_EQ(te.events(), policeTask == 1 ? task : std::vector<std::string>{});
    }
}

TEST_F(RunPopupsTest, BossGuideHoldsTheRunUntilContinueThenResumesAfterTheCountdown) {
    GameStateData::gameMode = GameMode::Boss;
    U_Popup7_1* guide = Open<U_Popup7_1>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    // Five real seconds without a tap change nothing, so the guide does not time out.
    te.StepTime(5);
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(Tap(*guide, "continueButton"));
    te.Step();
    EXPECT_EQ(UIManager::Instance().Get<U_Popup7_1>(), nullptr);
    // Closing does not start the clock at once; as with the roadblock help, it starts within the
    // next 2 real seconds.
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    te.StepTime(2);
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
}

}  // namespace
