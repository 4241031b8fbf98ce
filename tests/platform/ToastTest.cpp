// The fallback toast: its layout rules and its real-time clock.

#include "PlatformFixture.h"

#include "platform/SdkToast.h"
#include "platform/ToastLayout.h"

#include "engine/app/Screen.h"
#include "engine/time/Time.h"

#include <imgui.h>

using namespace Vorlix;

namespace {

// A fixed-width font: each character is half the font size wide, lines 1.25 sizes high.
eng::Vec2 MonoMeasure(std::string_view text, int size) { return {0.5f * size * float(text.size()), 1.25f * size}; }

TEST(ToastLayoutTest, BackgroundWidthAndFontSizeFollowTheScreen) {
    struct Case {
        const char* what;
        float screenW, screenH;
        size_t chars;
        float background;
        int font;
    };
    // In the second row 0.8 * 600 is 480, raised to 600; in the third 0.8 * 3000 is 2400, cut to
    // 1920. In the last row 200 characters at size 24 are 2400 wide, far more than 691.2, so the
    // smallest size is used even though the text overflows.
    const Case cases[] = {
        {"1080 wide: 0.8 of the screen", 1080, 600, 4, 864, 118},
        {"600 wide: not below 600", 600, 400, 4, 600, 118},
        {"3000 wide: not above 1920", 3000, 2000, 4, 1920, 118},
        // 864 * 0.8 = 691.2 wide at most: 12 chars fit at 102 (612) but not at 118 (708).
        {"a longer text steps down", 1080, 600, 12, 864, 102},
        // 40 chars need size 32 (640 < 691.2); 48 would be 960.
        {"a long text steps down further", 1080, 600, 40, 864, 32},
        {"too long even at 24 stays at 24", 1080, 600, 200, 864, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text(c.chars, 'x');
        ToastLayout l = ToastLayout::Compute(text, c.screenW, c.screenH, MonoMeasure);
        EXPECT_FLOAT_EQ(l.background.width, c.background);
        EXPECT_EQ(l.fontSize, c.font);
        eng::Vec2 size = MonoMeasure(text, c.font);
        // Centred on the screen; the text centred in the background, 22 pixels below its top.
        EXPECT_FLOAT_EQ(l.background.height, size.y + 44);
        // For the first row the text measures 236 by 147.5. The background is then 191.5 high at x
        // 108 and y 204.25, and the label sits at x 422 and y 226.25.
        EXPECT_FLOAT_EQ(l.background.x, c.screenW / 2 - c.background / 2);
        EXPECT_FLOAT_EQ(l.background.y, c.screenH / 2 - (size.y + 44) / 2);
        EXPECT_FLOAT_EQ(l.label.x, l.background.x + c.background / 2 - size.x / 2);
        EXPECT_FLOAT_EQ(l.label.y, l.background.y + 22);
        EXPECT_FLOAT_EQ(l.label.width, size.x);
    }
}

class ToastTest : public platformtest::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // With a fixed measure a toast can be laid out without a GUI frame or a loaded font.
        ToastGUI::SetMeasure(MonoMeasure);
    }
};

TEST_F(ToastTest, ShowsForItsDurationInRealTimeEvenWhenPaused) {
    ToastGUI& toast = ToastGUI::Instance();
    EXPECT_EQ(eng::GameObject::Find("VORLIX_TOAST_GUI"), &toast.gameObject());
    // Game time stands still from here on, so the toast can only end if it counts real time.
    eng::Time::SetTimeScale(0);
    EXPECT_EQ(toast.ShowToast("Ad loading in progress...", 2.0f), 1);
    engine->StepTime(1.9f, 0.1f);
    EXPECT_TRUE(toast.IsPlaying);
    // The total is now 2.2 seconds. The frame right after showing does not count, which leaves
    // about 2.1, still past the duration of 2.0.
    engine->StepTime(0.3f, 0.1f);
    EXPECT_FALSE(toast.IsPlaying);
    // The scale is set back so that a stopped clock is not left behind.
    eng::Time::SetTimeScale(1);
}

TEST_F(ToastTest, ANewToastReplacesTheOldOneAndRestartsTheClock) {
    ToastGUI& toast = ToastGUI::Instance();
    toast.ShowToast("first", 1.0f);
    engine->StepTime(0.8f, 0.1f);
    // The return value counts the toasts shown, so the second gives 2. Together the two waits make
    // 1.6 seconds, longer than either duration, so the toast is still up only because the clock
    // started again.
    EXPECT_EQ(toast.ShowToast("second", 1.0f), 2);
    EXPECT_EQ(toast.TxtContent, "second");
    engine->StepTime(0.8f, 0.1f);
    EXPECT_TRUE(toast.IsPlaying);
    EXPECT_FLOAT_EQ(toast.RectBg.width, std::clamp(0.8f * float(eng::Screen::width()), 600.0f, 1920.0f));
}

TEST_F(ToastTest, ZeroDurationLastsOneFrame) {
    ToastGUI& toast = ToastGUI::Instance();
    toast.ShowToast("blink", 0);
    EXPECT_TRUE(toast.IsPlaying);
    engine->Step();
    EXPECT_TRUE(toast.IsPlaying) << "the first frame after showing does not count";
    engine->Step();
    EXPECT_FALSE(toast.IsPlaying);
}

TEST_F(ToastTest, DrawsIntoAGuiFrameLaidOutForItsDisplay) {
    ToastGUI::SetMeasure({});  // the GUI font measures inside a frame
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1080, 720);
    io.DeltaTime = 1.0f / 60;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Asking for the pixels builds the font atlas. ImGui needs it before NewFrame, and there is no
    // renderer backend here to build it.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);

    ToastGUI& toast = ToastGUI::Instance();
    // Runs one whole GUI frame and counts the vertices in all its draw lists. Nothing but the
    // toast draws, so zero means that it drew nothing.
    auto vertices = [&toast] {
        ImGui::NewFrame();
        toast.OnGUI();
        ImGui::Render();
        int count = 0;
        for (int i = 0; i < ImGui::GetDrawData()->CmdListsCount; ++i) count += ImGui::GetDrawData()->CmdLists[i]->VtxBuffer.Size;
        return count;
    };
    EXPECT_EQ(vertices(), 0) << "nothing while idle";
    toast.ShowToast("saved", 2);
    EXPECT_GT(vertices(), 0);
    EXPECT_FLOAT_EQ(toast.RectBg.width, 864) << "laid out again for the 1080-pixel display";
    EXPECT_EQ(toast.FontSize(), 118);
    ImGui::DestroyContext();
}

TEST_F(ToastTest, SdkToastGoesThroughTheFacade) {
    // The fixture switches LOG_MODE off, so it is switched on here for the log line checked below;
    // TearDown resets it.
    VorlixSdk::LOG_MODE = true;
    // The result 1 is the toast's own count, passed back through the facade.
    EXPECT_EQ(SdkToast::Toast("hello", false, 1.5f), 1);
    EXPECT_TRUE(logs().Contains("[BaseSdk] ShowToast text:hello duration:1.5"));
    EXPECT_EQ(ToastGUI::Instance().TxtContent, "hello");
}

}  // namespace
