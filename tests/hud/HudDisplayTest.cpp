// The HUD's plain displays: control layouts per steering type and side, the timer warning, the
// side bars, the police distance colours and the bounded bars.

#include "HudFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <vector>

namespace {

// The tests open the HUD, send it the events a run would send and read back the texts, colours,
// bar values and visibility. Layout and horn rules run as tables of cases whose settings are made
// before the HUD opens, because the layout is worked out at that point. The other tests follow one
// display through a sequence of events, where earlier events decide what later ones may do.
// Sliding parts need engine time between events before their new state can be checked.
struct LayoutCase {
    const char* name;
    SteeringType steering;
    bool invert;
    GameMode mode;
    // Expected visible controls; every other one of the list is hidden.
    std::vector<std::string> shown;
};

// The full list checked in each case: a control found here but not in the case's own list must be
// hidden. A control left out of this list is not checked at all.
const std::vector<std::string> kControls = {
    "throttleBar_left", "throttleBar_right", "brakeBtn_left_g", "brakeBtn_right_g",
    "wheelieBtn_left",  "wheelieBtn_right",  "hornBtn_left",    "hornBtn_right",
    "buttonModel_left", "buttonModel_right",
};

class ControlLayoutTest : public HudTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ControlLayoutTest, ShowsTheControlsOfTheLayout) {
    const LayoutCase& c = GetParam();
    // Both skills owned, evening: horn and wheelie are visible wherever the layout allows.
    PlayerDataStore::Instance().DPlayer->skill1 = true;
    PlayerDataStore::Instance().DPlayer->skill2 = true;
    GameStateData::timeOfDay = TimeOfDay::Evening;
    GameStateData::gameMode = c.mode;
    // Both settings are made before Open, which applies them to the first layout.
    ControlSettings::SetSteeringType(c.steering);
    ControlSettings::SetInvertControls(c.invert);
    ASSERT_NE(Open(), nullptr);
    for (const std::string& name : kControls) {
        const bool expected = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
        EXPECT_EQ(Shown(name), expected) << name;
    }
    // The throttle bar's own brake: shown with steering buttons, hidden under tilt.
    const std::string throttle = c.invert ? "throttleBar_left" : "throttleBar_right";
    eng::Transform* brake = Child(throttle)->transform().Find("brakeBtn");
    ASSERT_NE(brake, nullptr);
    // Reads the brake's own flag, whatever the state of its parents.
    EXPECT_EQ(brake->gameObject().activeSelf(), c.steering == SteeringType::Buttons) << throttle << "/brakeBtn";

    // A change of settings during the run lays the controls out again.
    ControlSettings::SetInvertControls(!c.invert);
    EventBus::Instance().Broadcast(Events::OnGameCtrl);
    EXPECT_EQ(Shown("throttleBar_left"), !c.invert);
}

// Under tilt the steering buttons give way to a brake button on the same side, opposite the
// throttle. The boss cases list neither horn nor wheelie although the test grants both skills. The
// names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ControlLayoutTest,
    ::testing::Values(
        LayoutCase{"ButtonsRight", SteeringType::Buttons, false, GameMode::Career,
                   {"throttleBar_right", "buttonModel_left", "wheelieBtn_left", "hornBtn_left"}},
        LayoutCase{"ButtonsInverted", SteeringType::Buttons, true, GameMode::Career,
                   {"throttleBar_left", "buttonModel_right", "wheelieBtn_right", "hornBtn_right"}},
        LayoutCase{"Tilt", SteeringType::Tilt, false, GameMode::Career,
                   {"throttleBar_right", "brakeBtn_left_g", "wheelieBtn_left", "hornBtn_left"}},
        LayoutCase{"TiltInverted", SteeringType::Tilt, true, GameMode::Career,
                   {"throttleBar_left", "brakeBtn_right_g", "wheelieBtn_right", "hornBtn_right"}},
        LayoutCase{"BossButtons", SteeringType::Buttons, false, GameMode::Boss, {"throttleBar_right", "buttonModel_left"}},
        LayoutCase{"BossTiltInverted", SteeringType::Tilt, true, GameMode::Boss, {"throttleBar_left", "brakeBtn_right_g"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the horn rule: the run's conditions and whether the left horn button should be
// visible.
struct HornCase {
    const char* name;
    GameMode mode;
    bool skill1;
    TimeOfDay time;
    int currentLevel;  // the coming level is one more
    bool visible;
};

class HornRuleTest : public HudTest, public ::testing::WithParamInterface<HornCase> {};

// In a career run an owned skill shows the horn at night but not at noon. The level that brings
// the horn shows it even at noon without the skill: current level 1 makes the coming level 2,
// which equals the constant. A time trial ignores the skill and goes by the time of day alone.
TEST_P(HornRuleTest, FollowsTheSkillTheTimeOfDayAndTheComingLevel) {
    const HornCase& c = GetParam();
    PlayerDataStore::Instance().DPlayer->skill1 = c.skill1;
    GameStateData::timeOfDay = c.time;
    GameStateData::gameMode = c.mode;
    Trel_GM::Instance().currentLevelID = c.currentLevel;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Shown("hornBtn_left"), c.visible);
    // The controls are not inverted here, so the right-hand horn stays hidden whatever the rule
    // says.
    EXPECT_FALSE(Shown("hornBtn_right"));
}

// The tuning constant skill1 is 2 (the coming level that brings the horn).
INSTANTIATE_TEST_SUITE_P(
    Horn, HornRuleTest,
    ::testing::Values(HornCase{"SkillAtNight", GameMode::Career, true, TimeOfDay::Night, 5, true},
                      HornCase{"SkillAtNoon", GameMode::Career, true, TimeOfDay::Noon, 5, false},
                      HornCase{"LevelThatBringsIt", GameMode::Career, false, TimeOfDay::Noon, 1, true},
                      HornCase{"NotOwned", GameMode::Career, false, TimeOfDay::Night, 5, false},
                      HornCase{"TimeTrialByTimeOfDay", GameMode::TimeTrial, false, TimeOfDay::Evening, 5, true},
                      HornCase{"TimeTrialAtNoon", GameMode::TimeTrial, true, TimeOfDay::Noon, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, TimerWarningSwingsTheColoursOncePerSecondAndReportsOnce) {
    ASSERT_NE(Open(), nullptr);
    eng::Text* timer = Child("txt1")->GetComponent<eng::Text>();
    // Taken before any timer event, these are the resting colours that each expected mix starts
    // from.
    const eng::Color top0 = timer->gradient().topLeft, bottom0 = timer->gradient().bottomLeft;
    // Checks a mix of f between the resting colour and the warning colour: start + (target -
    // start) * f. An f of 0 is the resting colour. The top is compared by its green channel and
    // the bottom by its blue, and the two top corners must match.
    auto expectMix = [&](float f, const char* what) {
        const eng::Color& top = timer->gradient().topLeft;
        const eng::Color& bottom = timer->gradient().bottomRight;
        EXPECT_NEAR(top.g, top0.g + (hud->topColor_to.g - top0.g) * f, 1e-4) << what;
        EXPECT_NEAR(bottom.b, bottom0.b + (hud->bottomColor_to.b - bottom0.b) * f, 1e-4) << what;
        EXPECT_EQ(timer->gradient().topRight, top) << what;
    };
    EventBus& bus = EventBus::Instance();
    // Drops whatever was reported while the HUD opened, so that a countdown report found later
    // comes from the ticks below.
    LevelEventReporter::eventItems.Clear();

    bus.Broadcast(Events::GameTimerCount, 12.0f);
    EXPECT_EQ(TextOf("txt1"), "12.0");
    EXPECT_FALSE(hud->TimerWarningOn());
    expectMix(0, "above 10 s");

    struct Tick {
        float t;
        float f;
    };
    // The mix rises over one second and falls over the next, repeating every two: 8.25 is 0.25
    // into a pair and gives 0.25, while 9.25 is 1.25 in and gives 2 - 1.25 = 0.75. Even seconds
    // are back at the resting colour.
    for (const Tick& tick : {Tick{9.5f, 0.5f}, Tick{8.25f, 0.25f}, Tick{9.25f, 0.75f}, Tick{8.0f, 0.0f}}) {
        bus.Broadcast(Events::GameTimerCount, tick.t);
        expectMix(tick.f, std::to_string(tick.t).c_str());
    }
    EXPECT_TRUE(hud->TimerWarningOn());
    EXPECT_TRUE(ReportedAction("countdown"));

    // Not running (paused or over): the colours go back.
    LevelEventReporter::eventItems.Clear();
    GameStateData::gameState = GameState::Finished;
    // A running timer at 7.5 would give a mix of 0.5, so finding 0 here shows that the colours
    // were really put back.
    bus.Broadcast(Events::GameTimerCount, 7.5f);
    EXPECT_FALSE(hud->TimerWarningOn());
    expectMix(0, "not running");
    // Running again: the warning is back, without a second report.
    GameStateData::gameState = GameState::Running;
    bus.Broadcast(Events::GameTimerCount, 7.5f);
    EXPECT_TRUE(hud->TimerWarningOn());
    EXPECT_FALSE(ReportedAction("countdown"));
    // A restarted run reports again.
    bus.Broadcast(Events::ResetGame);
    // The new run starts above ten seconds and then drops below. The report list was empty until
    // now, so the countdown found next belongs to this run.
    bus.Broadcast(Events::GameTimerCount, 20.0f);
    bus.Broadcast(Events::GameTimerCount, 5.0f);
    EXPECT_TRUE(ReportedAction("countdown"));
}

TEST_F(HudTest, BossTimerShowsMinutesAndSecondsOnly) {
    GameStateData::gameMode = GameMode::Boss;
    ASSERT_NE(Open(), nullptr);
    // 125.7 s is 2 * 60 + 5 with the fraction dropped. The normal timer text stays empty, and even
    // 5 s starts no warning in this mode.
    EventBus::Instance().Broadcast(Events::GameTimerCount, 125.7f);
    EXPECT_EQ(TextOf("bossRemainTime"), "02:05");
    EXPECT_EQ(TextOf("txt1"), "");
    EXPECT_FALSE(hud->TimerWarningOn());
    EventBus::Instance().Broadcast(Events::GameTimerCount, 5.0f);
    EXPECT_FALSE(hud->TimerWarningOn());
}

TEST_F(HudTest, SideBarsSlideInAndOutOnlyFromRest) {
    ASSERT_NE(Open(), nullptr);
    EventBus& bus = EventBus::Instance();
    auto combo = [&](int n) { bus.Broadcast(Events::ComboOvertakeTxt, n); };
    // Bars are indexed from 0 while their objects are numbered from 1, so index 2 goes with
    // "bar3".
    const int bar = 2;

    combo(1);
    EXPECT_EQ(hud->SideState(bar), SideBarState::Outside);
    // A combo of 2 is enough to bring the bar in; the combo of 1 before it left the bar outside.
    combo(2);
    EXPECT_EQ(hud->SideState(bar), SideBarState::Moving);
    EXPECT_TRUE(Shown("bar3"));
    // A combo of 1 while it moves in does nothing; the text waits for the bar to arrive.
    combo(1);
    EXPECT_EQ(TextOf("combo_Txt"), "");
    // Longer than one slide, so the bar has come to rest and accepts the next event.
    te.StepTime(0.3f);
    EXPECT_EQ(hud->SideState(bar), SideBarState::Inside);
    EXPECT_NEAR(Pos("comboBar").x, 0, 1e-3);
    combo(3);
    EXPECT_EQ(TextOf("combo_Txt"), "3x");
    // From rest inside, a combo of 1 sends the bar out again, and its object is hidden once it has
    // arrived.
    combo(1);
    EXPECT_EQ(hud->SideState(bar), SideBarState::Moving);
    te.StepTime(0.3f);
    EXPECT_EQ(hud->SideState(bar), SideBarState::Outside);
    EXPECT_NEAR(Pos("comboBar").x, U_Gameplay::kSideBarOut, 1e-3);
    EXPECT_FALSE(Shown("bar3"));

    // The opposite-lane bar writes the run's timer while inside.
    run->curOpposingLaneTimer = 2.345f;
    // The first event slides the bar in. The text is written by the second one, after arrival,
    // with the timer cut to one decimal: 2.345 becomes 2.3.
    bus.Broadcast(Events::OppositeLaneTimer, true);
    te.StepTime(0.3f);
    bus.Broadcast(Events::OppositeLaneTimer, true);
    EXPECT_EQ(TextOf("reverseBar_txt"), "2.3s");

    // Run ready puts every bar back out, mid-slide included.
    bus.Broadcast(Events::WayHighTimer, true);
    bus.Broadcast(Events::GameReadyCompleted, true);
    // Waits out a whole slide, so a tween that was still running would have carried its bar inside
    // by now.
    te.StepTime(0.3f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hud->SideState(i), SideBarState::Outside) << i;
    EXPECT_FALSE(Shown("bar2"));
}

TEST_F(HudTest, SideBarsStayOutInABossRun) {
    GameStateData::gameMode = GameMode::Boss;
    ASSERT_NE(Open(), nullptr);
    EventBus::Instance().Broadcast(Events::WayHighTimer, true);
    EventBus::Instance().Broadcast(Events::ComboOvertakeTxt, 5);
    // Time enough for a slide to finish, so a bar that had wrongly begun to move would not be
    // Outside.
    te.StepTime(0.3f);
    EXPECT_EQ(hud->SideState(1), SideBarState::Outside);
    EXPECT_EQ(hud->SideState(2), SideBarState::Outside);
}

TEST_F(HudTest, PoliceDistanceColours) {
    ASSERT_NE(Open(), nullptr);
    eng::Image* fill = Child("policeFill")->transform().Find("Fill Area/Fill")->gameObject().GetComponent<eng::Image>();
    eng::Slider* slider = Child("policeFill")->GetComponent<eng::Slider>();
    struct Case {
        float q;
        eng::Color colour;
    };
    // The limits belong to the lower band: exactly 0.75 is still orange, 0.5 is yellow and 0.25 is
    // green, so red needs more than 0.75. The slider takes the value unchanged.
    for (const Case& c : {Case{0.9f, {1, 0, 0, 1}}, Case{0.75f, U_Gameplay::kStaticOrange}, Case{0.6f, U_Gameplay::kStaticOrange},
                          Case{0.5f, {1, 0.92156863f, 0.015686275f, 1}}, Case{0.3f, {1, 0.92156863f, 0.015686275f, 1}},
                          Case{0.25f, {0, 1, 0, 1}}, Case{0.0f, {0, 1, 0, 1}}}) {
        EventBus::Instance().Broadcast(Events::UpdatePoliceGameDistanceData, c.q);
        EXPECT_EQ(fill->color(), c.colour) << c.q;
        EXPECT_FLOAT_EQ(slider->value(), c.q);
    }
}

TEST_F(HudTest, BarsAndFlagsTakeOnlyWhatFits) {
    GameStateData::gameMode = GameMode::Boss;
    ASSERT_NE(Open(), nullptr);
    EventBus& bus = EventBus::Instance();
    eng::Slider* boss = Child("bossHpBar")->GetComponent<eng::Slider>();
    // 30 of 120 fills a quarter of the bar.
    bus.Broadcast(Events::UpdateBossHpBar, 30, 120);
    EXPECT_FLOAT_EQ(boss->value(), 0.25f);
    EXPECT_EQ(TextOf("bossHpText"), "30/120");
    bus.Broadcast(Events::UpdateBossHpBar, 30, 0);
    EXPECT_FLOAT_EQ(boss->value(), 0) << "a maximum of 0 gives an empty bar";
    // 500 of 100 would be 5, so the bar stops at its full value of 1.
    bus.Broadcast(Events::UpdateBossHpBar, 500, 100);
    EXPECT_FLOAT_EQ(boss->value(), 1);

    eng::Transform& hearts = Child("playerHpFlagRoot")->transform();
    // The loop below reads five children by index, so the count is asserted first.
    ASSERT_EQ(hearts.childCount(), 5);
    // The first n hearts are lit: 9 lights all five, and 0 and -2 light none. Going from 0 to 9
    // also shows that hidden hearts come back.
    for (int n : {3, 0, 9, -2}) {
        bus.Broadcast(Events::UpdatePlayerHpBar, n);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(hearts.GetChild(i)->gameObject().activeSelf(), i < n) << n << " " << i;
    }

    // Checkpoint flags: the one passed turns; an index past the bar is ignored, logged.
    eng::RectTransform* flag = hud->qiziItems.at(1).Get();
    bus.Broadcast(Events::GameDistanceFlag, 1);
    EXPECT_FALSE(flag->GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(flag->GetChild(1)->gameObject().activeSelf());
    // The list's size is the first index past its end and -1 lies before its start, so both edges
    // are tried.
    bus.Broadcast(Events::GameDistanceFlag, int(hud->qiziItems.size()));
    bus.Broadcast(Events::GameDistanceFlag, -1);
    EXPECT_TRUE(Logged("checkpoint flag -1"));
}

TEST_F(HudTest, PlainTextsAndTheDeadOverlay) {
    GameStateData::gameMode = GameMode::TimeTrial;
    ASSERT_NE(Open(), nullptr);
    EventBus& bus = EventBus::Instance();
    EXPECT_EQ(TextOf("txt3"), "0");
    // The speed loses its fraction and is not rounded: 187.9 shows as 187. The distance below
    // keeps two decimals.
    bus.Broadcast(Events::MotoCurrentSpeed, 187.9f);
    EXPECT_EQ(TextOf("txt3"), "187");
    bus.Broadcast(Events::MotoDistanceTraveled, 3.14159f);
    EXPECT_EQ(TextOf("txt2"), "3.14");
    // Set before the score event, because that event also refreshes the coin text from this field.
    run->police_total_coin = 400;
    bus.Broadcast(Events::GameScore, std::string("12345"));
    EXPECT_EQ(TextOf("scoreBar_txt"), "12345");
    EXPECT_EQ(TextOf("scoreBar1_txt"), "12345");
    EXPECT_EQ(TextOf("coin_Txt"), "+400");

    // The overlay and the controls trade places: one is shown while the other is hidden, in both
    // directions.
    bus.Broadcast(Events::ShowDead, true);
    EXPECT_TRUE(Shown("deadImage"));
    EXPECT_FALSE(Shown("caozuo"));
    bus.Broadcast(Events::ShowDead, false);
    EXPECT_FALSE(Shown("deadImage"));
    EXPECT_TRUE(Shown("caozuo"));
}

TEST_F(HudTest, RemainingDistanceSaysItsUnit) {
    ASSERT_NE(Open(), nullptr);
    run->missionType = MissionType::Y_Distance_in_X_Secs;
    run->taskDistance = 2.5f;
    // Not live before the intro's progress set-up.
    EventBus::Instance().Broadcast(Events::TaskDescrSchedule);
    EXPECT_EQ(TextOf("task_descr_2"), "");
    EventBus::Instance().Broadcast(Events::GameReadyCompleted, false);
    // Runs 7.8 s of engine time, long enough for the intro to have set up the progress text.
    te.StepTime(2.2f + 5.6f);
    // The earlier event was dropped, so it is sent again; this time the text is written, with two
    // decimals and the unit.
    EventBus::Instance().Broadcast(Events::TaskDescrSchedule);
    EXPECT_EQ(TextOf("task_descr_2"), "2.50KM");

    run->missionType = MissionType::Y_Overtakes_in_X_Secs;
    run->targetCount = 12;
    run->overtakeCount = 5;
    // For a counted mission the text is what remains, 12 - 5 = 7, with no unit.
    EventBus::Instance().Broadcast(Events::TaskDescrSchedule);
    EXPECT_EQ(TextOf("task_descr_2"), "7");
}

}  // namespace
