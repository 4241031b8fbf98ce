/*
 * Checks what screens share: finding controls by object name, passing clicks and toggles to the
 * hooks, and the animations around opening and closing. Tests open a screen through the UIManager
 * singleton, step frames of 0.125 s, and compare the panel's position, scale or alpha with the
 * state of its object. Close(false) hides a screen for later reuse, while Close(true) also
 * unregisters and destroys it; with an out animation, either takes effect only when that animation
 * ends.
 */
#include "CoreUiFixture.h"

#include "core/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using BaseUITest = CoreUiTest;

UIManager& ui() { return UIManager::Instance(); }

// Steps one frame between Open and Get, so animations have barely begun on return. The result can
// be null, hence the asserts in the callers.
template <class T>
T* OpenNow(test::TestEngine& te) {
    ui().Open<T>();
    te.Step();
    return ui().Get<T>();
}

TEST_F(BaseUITest, ControlsAreFoundByObjectNameAndRouteToTheHooks) {
    U_TestPop* pop = OpenNow<U_TestPop>(te);
    ASSERT_NE(pop, nullptr);
    eng::Transform& root = *pop->animPanel;
    // The indices rely on the template's child order: 0 and 1 are the two buttons named "btn", 2
    // is the inactive "hidden".
    eng::Button* first = root.GetChild(0)->gameObject().GetComponent<eng::Button>();
    eng::Button* second = root.GetChild(1)->gameObject().GetComponent<eng::Button>();

    // Two children named "btn": both are listed, the first in search order answers.
    EXPECT_EQ(pop->GetControl<eng::Button>("btn"), first);
    EXPECT_EQ(pop->GetControl<eng::Image>("btn"), root.GetChild(0)->gameObject().GetComponent<eng::Image>());
    EXPECT_NE(pop->GetControl<eng::Text>("title"), nullptr);
    EXPECT_EQ(pop->GetControl<eng::Slider>("title"), nullptr);
    EXPECT_EQ(pop->GetControl<eng::Button>("nothing"), nullptr);
    // The second button is pressed first, yet both presses read "click btn": a hook gets only the
    // name and cannot tell namesakes apart.
    second->Press();
    first->Press();
    pop->GetControl<eng::Toggle>("tgl")->SetIsOn(false);
    EXPECT_EQ(pop->hooks, (std::vector<std::string>{"click btn", "click btn", "toggle tgl off"}));

    // A child inactive at creation is not registered, and never routes clicks.
    EXPECT_EQ(pop->GetControl<eng::Button>("hidden"), nullptr);
    EXPECT_EQ(pop->GetControl<eng::Text>("hiddenTitle"), nullptr);
    eng::GameObject& hidden = root.GetChild(2)->gameObject();
    hidden.SetActive(true);
    hidden.GetComponent<eng::Button>()->Press();
    // Three is the two clicks and the toggle from above. Activating the object later does not
    // register its button.
    EXPECT_EQ(pop->hooks.size(), 3u);
}

TEST_F(BaseUITest, AScreenWithoutAPanelClosesAtOnce) {
    U_TestPlain* plain = OpenNow<U_TestPlain>(te);
    ASSERT_NE(plain, nullptr);
    plain->Close(false);
    EXPECT_FALSE(plain->gameObject().activeSelf());

    // Opening again shows the same object, so the old plain pointer is still valid after
    // Close(false).
    ui().Open<U_TestPlain>();
    EXPECT_TRUE(plain->gameObject().activeSelf());
    // The Ref turns false once the object is destroyed, which a raw pointer could not show.
    // Destruction comes by the next frame, later than the unregistering.
    eng::Ref<U_TestPlain> ref(plain);
    plain->Close(true);
    EXPECT_EQ(ui().Get<U_TestPlain>(), nullptr) << "unregistered at once";
    te.Step();
    EXPECT_FALSE(ref);
}

TEST_F(BaseUITest, SlidesStandStillAtTimeScaleZeroWhilePopsAndTheBackgroundRunInRealTime) {
    // Set before opening, so that the slide is frozen from its first frame.
    eng::Time::SetTimeScale(0);
    ui().Open<U_TestSlide>();
    ui().Open<U_TestPop>();
    te.Step();
    U_TestSlide* slide = ui().Get<U_TestSlide>();
    U_TestPop* pop = ui().Get<U_TestPop>();
    ASSERT_TRUE(slide && pop);
    // The slide starts one canvas width to the left, so the expected offset is read from the
    // canvas instead of being fixed.
    const float width = ui().ui_canvas()->size().x;
    eng::Image* bg = pop->transform().Find("Tesk_BG")->gameObject().GetComponent<eng::Image>();

    te.StepTime(1);
    EXPECT_FLOAT_EQ(slide->animPanel->anchoredPosition().x, -width) << "off screen until time runs";
    EXPECT_FLOAT_EQ(pop->animPanel->localScale().x, 1);
    EXPECT_FLOAT_EQ(bg->color().a, BaseUI::kBackgroundAlpha);

    eng::Time::SetTimeScale(1);
    te.StepTime(0.5f);
    EXPECT_FLOAT_EQ(slide->animPanel->anchoredPosition().x, 0);

    // Out: it slides off and only then hides.
    slide->Close(false);
    te.Step();
    EXPECT_TRUE(slide->gameObject().activeSelf());
    // With the step above this makes 0.375 s since Close, enough for the slide to leave and hide.
    te.StepTime(0.25f);
    EXPECT_FALSE(slide->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(slide->animPanel->anchoredPosition().x, -width);
}

TEST_F(BaseUITest, AlphaGradualFadesThePanelsCanvasGroup) {
    U_TestFade* fade = OpenNow<U_TestFade>(te);
    ASSERT_NE(fade, nullptr);
    eng::CanvasGroup* group = fade->animPanel->gameObject().GetComponent<eng::CanvasGroup>();
    te.StepTime(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    fade->Close(false);
    te.StepTime(0.25f);
    EXPECT_TRUE(fade->gameObject().activeSelf()) << "the fade out takes half a second";
    // 0.25 + 0.375 = 0.625 s, one frame more than the half second the fade needs.
    te.StepTime(0.375f);
    EXPECT_FALSE(fade->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0);

    // Without a canvas group it cannot fade: a warning, and the close finishes at once.
    ui().Open<U_TestFade>();
    te.Step();
    // Removed within this call, so the Close below already finds no group in the same frame; group
    // must not be used after this.
    eng::DestroyImmediate(group);
    fade->Close(false);
    // Checked without a step in between, which proves that the close finished inside the call.
    EXPECT_FALSE(fade->gameObject().activeSelf());
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Warning, "Alpha_Gradual needs a canvas group"));
}

TEST_F(BaseUITest, ASecondCloseDuringTheOutAnimationFinishesOnce) {
    U_TestPop* pop = OpenNow<U_TestPop>(te);
    ASSERT_NE(pop, nullptr);
    te.StepTime(0.5f);
    // Cleared so that only a warning caused by the two closes can fail the last check.
    te.logs().Clear();
    pop->Close(true);
    te.Step();
    // One frame after the first close, so it falls inside the out animation. Releasing the screen
    // a second time would log the warning checked below.
    pop->Close(true);
    te.StepTime(0.5f);
    EXPECT_EQ(ui().Get<U_TestPop>(), nullptr);
    EXPECT_FALSE(te.logs().Contains(eng::LogLevel::Warning, "aa 没有关联")) << "released once";
}

}  // namespace
