// The harness's input: keys and touches as the window would give them, and clicks by object path.

#include "CoreUiFixture.h"

#include "core/UIManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace {

using HarnessTest = CoreUiTest;
using eng::Input;
using eng::KeyCode;
using eng::TouchPhase;

UIManager& ui() { return UIManager::Instance(); }

// Runs from the canvas through the layer and the screen to the panel's button. Both Click and
// GameObject::Find use it, so renaming any object on the way breaks these tests.
constexpr const char* kButton = "TeskCanvas/TOP/U_TestPop/root/btn";

// Steps four frames so that the panel has reached full size before anything is clicked. Returns
// null if the screen is not registered.
U_TestPop* OpenPop(test::TestEngine& te) {
    ui().Open<U_TestPop>();
    te.StepTime(0.5f);  // popped in
    return ui().Get<U_TestPop>();
}

TEST_F(HarnessTest, ClicksByPathReachTheScreenAndAMissSaysWhy) {
    U_TestPop* pop = OpenPop(te);
    ASSERT_NE(pop, nullptr);
    // The hook has run by the time Click returns; no step is needed in between.
    EXPECT_TRUE(te.Click(kButton));
    EXPECT_EQ(pop->hooks, std::vector<std::string>{"click btn"});

    EXPECT_FALSE(te.Click("TeskCanvas/TOP/U_TestPop/root/nothing"));
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Error, "no active object at 'TeskCanvas/TOP/U_TestPop/root/nothing'"));

    // A Mid screen covers the Top one: the tap lands on it, not on the button.
    ui().Open<U_TestSlide>(nullptr, UILayer::Mid);
    // Lets the slide arrive from off screen, since it covers the button only once it is in place.
    te.StepTime(0.5f);
    // Both misses return false, but the log tells them apart: an error when the path has no active
    // object, a warning naming what was hit when something else is in front.
    EXPECT_FALSE(te.Click(kButton));
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Warning, "reached 'root'"));
    EXPECT_EQ(pop->hooks.size(), 1u);
}

TEST_F(HarnessTest, APressedKeyIsDownForTheNextFrameOnly) {
    te.PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "seen from the next frame";
    // The press and its release arrive in the same frame, so down and up are both true while
    // GetKey is already false.
    te.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "not held";
    te.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));

    // Held through the feed.
    te.input().KeyDown(KeyCode::D);
    // KeyDown on the feed sends no release, unlike PressKey, so the key is still held three frames
    // later.
    te.Step(3);
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
}

TEST_F(HarnessTest, ATouchReachesInputAndTheUi) {
    U_TestPop* pop = OpenPop(te);
    ASSERT_NE(pop, nullptr);
    // ScreenCenter is given a RectTransform, while transform() is typed as the base class, hence
    // the cast.
    auto* button = dynamic_cast<eng::RectTransform*>(&eng::GameObject::Find(kButton)->transform());
    const eng::Vec2 at = eng::RectTransformUtility::ScreenCenter(*button);

    te.Touch(3, TouchPhase::Began, at);
    te.Step();
    // GetTouch takes an index, not a finger id: finger 3 is the only touch and so sits at index 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, at);
    EXPECT_TRUE(pop->hooks.empty()) << "a click needs the finger to lift";

    te.Touch(3, TouchPhase::Ended, at);
    te.Step();
    // A lifted touch is still listed for the frame in which it ends and is gone one frame later.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(pop->hooks, std::vector<std::string>{"click btn"});
    te.Step();
    EXPECT_EQ(Input::touchCount(), 0);

    // A touch the system takes away clicks nothing.
    te.Touch(1, TouchPhase::Began, at);
    te.Step();
    te.Touch(1, TouchPhase::Canceled, at);
    te.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // Still the one click from the first touch.
    EXPECT_EQ(pop->hooks.size(), 1u);
}

TEST_F(HarnessTest, EditingKeysReachTheFocusedInputField) {
    // The object's name and its parent layer make up the path "TeskCanvas/TOP/name" clicked below.
    eng::RectTransform* box = eng::RectTransform::Create("name", ui().Top());
    box->SetSizeDelta({600, 100});
    box->gameObject().AddComponent<eng::Image>();
    eng::Text* label = eng::RectTransform::Create("text", box)->gameObject().AddComponent<eng::Text>();
    auto* field = box->gameObject().AddComponent<eng::InputField>();
    field->textComponent = label;
    field->SetText("Rider");
    te.Step();

    te.PressKey(KeyCode::Backspace);
    te.Step();
    EXPECT_EQ(field->text(), "Rider") << "not focused: the field ignores keys";

    // Focus is taken during the click itself, as the next line checks it without a step.
    ASSERT_TRUE(te.Click("TeskCanvas/TOP/name"));
    ASSERT_TRUE(field->isFocused());
    te.PressKey(KeyCode::Backspace);
    te.PressKey(KeyCode::A);  // no editing key: input only
    // Both keys are handled in this one frame: Backspace turns "Rider" into "Ride", and A adds no
    // letter.
    te.Step();
    EXPECT_EQ(field->text(), "Ride");
    // Return ends the editing, so the field gives up its focus.
    te.PressKey(KeyCode::Return);
    te.Step();
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
