// The player's input: steering by buttons, tilt and keys, the throttle modes, and the HUD's touch
// buttons with the guide steps they complete.

#include "core/AssetLoader.h"
#include "core/EventNames.h"
#include "data/ControlSettings.h"
#include "data/PlayerDataStore.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/input/PlayerInputSys.h"
#include "gameplay/input/UIPointEventTrigger.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/RunSeams.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using eng::KeyCode;

// Adds the tests' own assets next to the game's: if the asset directory is /x/assets, the extra
// root is /x/tests/assets.
test::TestEngine::Options Options() {
    test::TestEngine::Options o;
    o.extraAssetRoots = {std::filesystem::path(LANESPLIT_ASSET_DIR).parent_path() / "tests" / "assets"};
    return o;
}

// The game state, control settings and time scale are global, so the fixture sets what it needs on
// the way in and puts them back on the way out, keeping one test's choices from leaking into the
// next.
class PlayerInputTest : public ::testing::Test {
protected:
    PlayerInputTest() {
        GameStateData::gameState = GameState::Running;
        ControlSettings::ResetToDefaults();
        input = te.Create("input")->AddComponent<PlayerInputSys>();
    }
    // The body runs before the members are destroyed, so the engine in te still exists while the
    // globals are restored.
    ~PlayerInputTest() override {
        GameStateData::gameState = GameState::Running;
        ControlSettings::ResetToDefaults();
        eng::Time::SetTimeScale(1);
    }

    test::TestEngine te{Options()};
    // Not owned: the component belongs to the object created in te.
    PlayerInputSys* input = nullptr;
};

TEST_F(PlayerInputTest, ButtonSteeringRampsClampsAndCentresWhenBothOrNoneAreHeld) {
    ControlSettings::SetSteeringType(SteeringType::Buttons);
    input->PressLeft();
    te.StepTime(1.0f);
    // From 0 to -1 at 6 per second takes about 0.17 s, so the rest of the second shows that the
    // clamp holds.
    EXPECT_NEAR(input->tilt, -1.0f, 1e-3f) << "6 per second, not under -1";

    input->PressRight();  // both held
    te.StepTime(1.0f);
    EXPECT_NEAR(input->tilt, 0.0f, 1e-3f);

    input->ReleaseLeft();
    // Three frames at 6 per second bring the tilt to about 0.3, well short of the clamp.
    te.Step(3);
    const float rising = input->tilt;
    EXPECT_GT(rising, 0.0f);
    input->ReleaseRight();
    // Returning from about 0.3 takes some 0.05 s; the remaining time would reveal an overshoot or
    // a swing around zero.
    te.StepTime(1.0f);
    EXPECT_NEAR(input->tilt, 0.0f, 1e-3f) << "back to centre without crossing it";
}

TEST_F(PlayerInputTest, ThrottleModesDecideTheGas) {
    ControlSettings::SetThrottleType(ThrottleType::Auto);
    te.Step();
    EXPECT_TRUE(input->gasPressed);
    input->PressBrakeButton();
    te.Step();
    EXPECT_TRUE(input->brakePressed);
    EXPECT_FALSE(input->gasPressed) << "braking lifts the gas in the same frame";
    input->ReleaseBrakeButton();
    te.Step();
    EXPECT_TRUE(input->gasPressed);

    ControlSettings::SetThrottleType(ThrottleType::Manual);
    te.Step();
    // Under Auto the gas came on by itself; after the switch to Manual it must drop, as nothing is
    // held.
    EXPECT_FALSE(input->gasPressed);
    input->PressThrottleButton();
    te.Step();
    EXPECT_TRUE(input->gasPressed);
    EXPECT_TRUE(input->throttleUsed);

    // A crash resets the input: the still-held button counts as released.
    input->ResetInput();
    te.Step();
    EXPECT_FALSE(input->gasPressed);
}

TEST_F(PlayerInputTest, AFinishedRunCentresTheSteeringAndFreezesTheFlags) {
    ControlSettings::SetSteeringType(SteeringType::Buttons);
    input->PressBrakeKey();
    input->PressRight();
    te.Step(10);
    ASSERT_TRUE(input->brakePressed);
    GameStateData::gameState = GameState::Finished;
    // The release arrives after the run has finished, so the held state changes but brakePressed
    // is no longer worked out from it.
    input->ReleaseBrakeKey();
    te.StepTime(0.5f);
    // The right button is still held here, yet the tilt goes to 0: the finished state overrides
    // the steering input.
    EXPECT_NEAR(input->tilt, 0.0f, 1e-3f);
    EXPECT_TRUE(input->brakePressed) << "frozen while finished";
}

TEST_F(PlayerInputTest, TiltIsClampedBeforeSmoothing) {
    ControlSettings::SetSteeringType(SteeringType::Tilt);
    te.RecordEvent<>(Events::AccelerationX);
    // Gain 5 at the default sensitivity: 0.5 g asks for 2.5, clamped to 1.
    te.input().SetAcceleration({0.5f, 0, -1});
    te.Step();
    te.Step();
    // One frame at rate 30 moves half way (1/60 s): from 0 to 0.5, then 0.75.
    EXPECT_NEAR(input->tilt, 0.75f, 1e-3f);
    // The gap of 0.25 is halved each frame, so ten more frames leave about 0.0002, inside the
    // tolerance.
    te.Step(10);
    EXPECT_NEAR(input->tilt, 1.0f, 1e-3f);
    EXPECT_FALSE(te.events().empty());

    ControlSettings::calibrationOffset = 0.1f;
    te.input().SetAcceleration({0.14f, 0, -1});
    // Thirty halvings wear away the old value of 1, leaving only the newly asked tilt.
    te.Step(30);
    EXPECT_NEAR(input->tilt, 0.2f, 1e-3f) << "(0.14 - 0.1) x 5";
    ControlSettings::calibrationOffset = 0;
}

TEST_F(PlayerInputTest, ArrowKeysPressAndReleaseTheButtons) {
    // With Auto the gas would be on anyway; Manual makes the last check depend on the up arrow.
    ControlSettings::SetThrottleType(ThrottleType::Manual);
    struct Case {
        KeyCode key;
        // A pointer to a data member, so that each row can name the flag its key drives;
        // input->*c.held reads it.
        bool PlayerInputSys::*held;
    };
    const Case cases[] = {{KeyCode::LeftArrow, &PlayerInputSys::leftHeld},
                          {KeyCode::RightArrow, &PlayerInputSys::rightHeld},
                          {KeyCode::UpArrow, &PlayerInputSys::throttleKeyHeld},
                          {KeyCode::DownArrow, &PlayerInputSys::brakeKeyHeld}};
    for (const Case& c : cases) {
        te.input().KeyDown(c.key);
        te.Step();
        EXPECT_TRUE(input->*c.held) << static_cast<int>(c.key);
        te.input().KeyUp(c.key);
        te.Step();
        EXPECT_FALSE(input->*c.held) << static_cast<int>(c.key);
    }
    te.input().KeyDown(KeyCode::UpArrow);
    // Two frames, so the result does not hang on whether keys are read before or after the gas is
    // worked out within a frame.
    te.Step(2);
    EXPECT_TRUE(input->gasPressed);
}

// The guide as a later issue binds it: it stands at one step and records completions.
class FakeGuide : public IGuide {
public:
    GuideStepId current = GuideStepId::Step0;
    // Keeps order and repeats, so a step completed twice would show.
    std::vector<GuideStepId> completed;
    GuideStepId CurrentStep() const override { return current; }
    void CompleteStep(GuideStepId step) override { completed.push_back(step); }
};

TEST_F(PlayerInputTest, TouchButtonsPressReleaseAndCompleteTheirGuideSteps) {
    eng::GameObject* hud = AssetLoader::Instance().Instantiate("view2d/U_TestTouchButtons");
    ASSERT_NE(hud, nullptr);
    te.Step();
    auto centre = [](const char* path) {
        // The cast is to a reference, so a transform that is not a RectTransform throws instead of
        // giving a null pointer.
        return eng::RectTransformUtility::ScreenCenter(dynamic_cast<eng::RectTransform&>(eng::GameObject::Find(path)->transform()));
    };
    FakeGuide guide;
    // The seam keeps the address of a local, which is why it must be unbound before this test
    // returns.
    RunSeam<IGuide>::Bind(&guide);
    guide.current = GuideStepId::Step2;
    // Stopped time shows that touches still get through at scale 0, and that completing Step2 sets
    // time going again.
    eng::Time::SetTimeScale(0);

    te.Touch(1, eng::TouchPhase::Began, centre("U_TestTouchButtons/left"));
    te.Step();
    EXPECT_TRUE(input->leftHeld);
    EXPECT_EQ(guide.completed, std::vector<GuideStepId>{GuideStepId::Step2});
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    te.Touch(1, eng::TouchPhase::Ended, centre("U_TestTouchButtons/left"));
    te.Step();
    EXPECT_FALSE(input->leftHeld);

    // Step3 is done already by the flag: the throttle only presses.
    guide.current = GuideStepId::Step3;
    // A reference to the store's own pointer, so an object made here is the one the trigger code
    // finds.
    auto& flags = PlayerDataStore::Instance().DNoviceGuide;
    if (!flags) flags = std::make_unique<D_NoviceGuide>();
    flags->step1 = true;
    te.Touch(2, eng::TouchPhase::Began, centre("U_TestTouchButtons/throttle"));
    te.Step();
    EXPECT_TRUE(input->throttleButtonHeld);
    // Still the single entry from Step2.
    EXPECT_EQ(guide.completed.size(), 1u);
    te.Touch(2, eng::TouchPhase::Ended, centre("U_TestTouchButtons/throttle"));
    te.Step();
    EXPECT_FALSE(input->throttleButtonHeld);
    flags->step1 = false;

    // The horn toggles on a press; lifting the finger does nothing.
    guide.current = GuideStepId::Step5;
    te.RecordEvent<>(Events::HornPressed);
    te.RecordEvent<>(Events::HornReleased);
    for (int i = 0; i < 2; ++i) {
        te.Touch(3, eng::TouchPhase::Began, centre("U_TestTouchButtons/horn"));
        te.Step();
        te.Touch(3, eng::TouchPhase::Ended, centre("U_TestTouchButtons/horn"));
        te.Step();
    }
    // Two presses and two lifts give two events: the first press turns the horn on, the second
    // turns it off.
    EXPECT_EQ(te.events(), (std::vector<std::string>{"HornPressed_Event()", "HornReleased_Event()"}));
    EXPECT_EQ(guide.completed.back(), GuideStepId::Step5);
    RunSeam<IGuide>::Unbind(&guide);

    // Unbound, no step is current: nothing completes.
    UIPointEventTrigger* left = eng::GameObject::Find("U_TestTouchButtons/left")->GetComponent<UIPointEventTrigger>();
    left->PointerDown();
    // The two entries are Step2 and Step5. The guide stood at Step5 through both horn presses, so
    // this also shows that the step was completed only once.
    EXPECT_EQ(guide.completed.size(), 2u);
}

}  // namespace
