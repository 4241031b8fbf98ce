/*
 * Feeds scripted input into the engine and checks what game code reads back through the static
 * Input calls. In the fixture tests, events are queued on an InputFeed, one engine frame is run,
 * and only then is Input queried, so every expectation belongs to one particular frame. The
 * SdlInputProvider tests go round both the engine and Input: they hand SDL events or scancodes
 * straight to the provider and look at the InputState that Collect fills. Because the provider
 * behind Input is global, tests that use it reset it rather than rely on what ran before.
 */
#include "engine/app/EngineModules.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputModule.h"
#include "engine/input/SdlInputProvider.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using eng::Input;
using eng::KeyCode;
using eng::TouchPhase;

class InputFixture : public ::testing::Test {
protected:
    // The modules must be installed before the first Frame, since it is the engine's frame that
    // moves Input on.
    void SetUp() override {
        eng::Log::SetConsoleEnabled(false);
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
        eng::InstallEngineModules(*engine);
        // Input is given the address of a fixture member, so the feed has to stay alive until
        // Input::Reset has run.
        Input::SetProvider(&feed);
    }
    void TearDown() override {
        // Lets go of the feed before the fixture destroys it; otherwise the static Input would
        // outlive the object it reads from.
        Input::Reset();
        engine.reset();
    }
    // Events queued since the last call show up in this frame, and an edge seen now is gone after
    // the next call.
    void Frame() { engine->Frame(1.0f / 60.0f); }

    std::unique_ptr<eng::Engine> engine;
    eng::InputFeed feed;
};

TEST_F(InputFixture, KeysAreDownUpAndHeldForTheRightFrames) {
    feed.KeyDown(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    // No event arrives for this frame: the down edge has expired while the held state carries on.
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    feed.KeyDown(KeyCode::Space);  // a repeat is not a new press
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    feed.KeyUp(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    // Pressed and let go within one frame: both edges show, the key is not held.
    feed.Tap(KeyCode::A);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    // None and Count are passed as if they were keys; both have to read as not held.
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST_F(InputFixture, MouseButtonsPositionAndScroll) {
    feed.MouseMove({100, 50});
    feed.MouseButton(0, true);
    feed.Scroll({0, 2});
    Frame();
    EXPECT_EQ(Input::mousePosition(), eng::Vec2(100, 50));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mouseScrollDelta(), eng::Vec2(0, 2));
    feed.MouseButton(0, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Scroll is a per-frame amount, so the 2 from the frame before does not linger.
    EXPECT_EQ(Input::mouseScrollDelta(), eng::Vec2(0, 0));
    // An index far past the buttons used here must answer false, not fail.
    EXPECT_FALSE(Input::GetMouseButton(9));
}

TEST_F(InputFixture, TouchesGoThroughTheirPhases) {
    feed.FingerDown(1, {10, 10});
    feed.FingerDown(2, {500, 300});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Index and finger id are different things: finger 2 sits at index 1 because it came down
    // second.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    feed.FingerMove(1, {30, 10});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the travel since the last frame: x goes from 10 to 30, giving 20.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, eng::Vec2(20, 0));
    // Finger 2 sent nothing this frame but is still down, so it stays in the list.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    feed.FingerUp(1);
    // The second argument turns the lift into a cancel, which is reported as its own phase.
    feed.FingerUp(2, true);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    // Finished touches stay readable for exactly one frame and are then dropped.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Ended);  // out of range

    // A tap inside one frame is seen beginning, then ending on the next frame.
    feed.FingerDown(7, {5, 5});
    feed.FingerUp(7);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, ControllerTextAccelerationAndLettingGoOfEverything) {
    feed.SetControllerConnected(true);
    feed.ControllerAxis(eng::ControllerAxis::LeftX, 2.0f);
    feed.ControllerButton(eng::ControllerButton::A, true);
    feed.Text("hé");
    feed.SetAcceleration({0.2f, -0.7f, -0.7f});
    feed.KeyDown(KeyCode::W);
    Frame();
    EXPECT_TRUE(Input::controllerConnected());
    EXPECT_FLOAT_EQ(Input::GetControllerAxis(eng::ControllerAxis::LeftX), 1.0f);  // clamped
    EXPECT_TRUE(Input::GetControllerButtonDown(eng::ControllerButton::A));
    EXPECT_EQ(Input::inputString(), "hé");
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.2f);
    Frame();
    // Typed text lasts one frame, like an edge.
    EXPECT_EQ(Input::inputString(), "");
    // W and button A have been held since the first frame, so letting go of everything must give
    // each of them an up edge, not just clear the held state.
    feed.ReleaseAll();
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::GetControllerButtonUp(eng::ControllerButton::A));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputFixture, RegisteringAgainDoesNotEatPresses) {
    // A down edge lives for one frame. Were Input advanced twice per engine frame, the second pass
    // would wipe the edge before the test could see it.
    eng::RegisterInput(engine->Registry());  // a second time on the same engine
    feed.KeyDown(KeyCode::E);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
}

TEST(Input, WithoutAProviderNothingIsPressed) {
    Input::Reset();
    Input::NewFrame(0.016f);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::touchCount(), 0);
    // With no provider the reading is one unit along -z, not a zero vector.
    EXPECT_EQ(Input::acceleration(), eng::Vec3(0, 0, -1));
}

// Fields not set here stay zero, including the key symbol, so the provider can only recognise the
// key by its scancode.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(SdlInputProvider, ScancodesMapToKeys) {
    // Two scancodes may share a key, as Escape and AC_BACK do, and one without a mapping gives
    // None.
    const std::pair<SDL_Scancode, KeyCode> cases[] = {
        {SDL_SCANCODE_A, KeyCode::A},           {SDL_SCANCODE_Z, KeyCode::Z},         {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_1, KeyCode::Alpha1},      {SDL_SCANCODE_9, KeyCode::Alpha9},    {SDL_SCANCODE_F3, KeyCode::F3},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},    {SDL_SCANCODE_ESCAPE, KeyCode::Escape}, {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDL_SCANCODE_KP_5, KeyCode::Keypad5},  {SDL_SCANCODE_RETURN, KeyCode::Return}, {SDL_SCANCODE_CAPSLOCK, KeyCode::None},
    };
    for (auto [sc, key] : cases) EXPECT_EQ(eng::SdlInputProvider::FromScancode(sc), key) << SDL_GetScancodeName(sc);
}

TEST(SdlInputProvider, DesktopTiltEasesTowardTheKeysAndBack) {
    eng::SdlInputProvider p;
    eng::InputState s;
    p.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D));
    p.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D, true));  // held: repeats are ignored
    p.Collect(s, 1.0f / 60.0f);
    EXPECT_TRUE(s.pressed.test(size_t(KeyCode::D)));
    float first = s.acceleration.x;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, eng::SdlInputProvider::kDesktopTilt * 0.5f);  // eases in, no jump
    // Sixty steps of 1/60 s make one second, enough for the easing to settle within 0.001.
    for (int i = 0; i < 60; ++i) p.Collect(s, 1.0f / 60.0f);
    EXPECT_NEAR(s.acceleration.x, eng::SdlInputProvider::kDesktopTilt, 1e-3f);
    // Full tilt steers fully at the game's default gain of 5 (0.2 g).
    EXPECT_GT(s.acceleration.x * 5.0f, 1.0f);
    // Tilting turns the vector instead of lengthening it: as x grows the other axes must shrink.
    EXPECT_NEAR(glm::length(s.acceleration), 1.0f, 0.02f);
    p.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_D));
    p.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A));
    for (int i = 0; i < 60; ++i) p.Collect(s, 1.0f / 60.0f);
    EXPECT_NEAR(s.acceleration.x, -eng::SdlInputProvider::kDesktopTilt, 1e-3f);
}

TEST(SdlInputProvider, MouseComesFromTheBottomLeftAndTouchesAreNotMice) {
    eng::SdlInputProvider p;
    eng::InputState s;
    // SDL also sends mouse events for touches, marked with SDL_TOUCH_MOUSEID. Counting them would
    // report one finger twice, as a touch and as button 0.
    SDL_Event touchMouse{};
    touchMouse.type = SDL_MOUSEBUTTONDOWN;
    touchMouse.button.which = SDL_TOUCH_MOUSEID;
    touchMouse.button.button = SDL_BUTTON_LEFT;
    p.HandleEvent(touchMouse);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window measured from the top left, while
    // mouse motion is in pixels.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    p.HandleEvent(finger);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    p.HandleEvent(motion);
    p.Collect(s, 0.016f);
    EXPECT_EQ(s.mouseButtons, 0) << "a touch's made-up mouse click is dropped";
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].fingerId, 3);
    // y is flipped and scaled: 0.25 from the top is 1 - 0.25 = 0.75 of the height from the bottom.
    EXPECT_NEAR(s.touches[0].position.y, 0.75f * float(eng::Screen::height()), 1e-3f);
    EXPECT_NEAR(s.mousePosition.y, float(eng::Screen::height()) - 20.0f, 1e-3f);
}

}  // namespace
