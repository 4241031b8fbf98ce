// Draws the revive offer, the roadblock and helicopter help, the record popup, the two guides and
// the helicopter's run end offscreen at two screen sizes in every language, checks that their
// panels and texts lie on screen and fit, and writes the frames to $LANESPLIT_SCREEN_SHOTS (when
// set) for a person to look at.

#include "PopupsFixture.h"

#include "core/AssetLoader.h"
#include "core/AtlasManager.h"
#include "data/AtlasSoConfig.h"
#include "screens/U_PlaneOver.h"
#include "screens/U_Popup5.h"
#include "screens/U_Popup7.h"
#include "screens/U_Popup7_1.h"
#include "screens/U_Resurrection.h"
#include "screens/U_RoadBlock.h"
#include "support/OffscreenSurface.h"
#include "support/OnScreenChecks.h"

#include "engine/ui/RectTransform.h"

#include <any>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// Draws the popups into an offscreen surface, with the screen width and height as the test
// parameter. For each language the test opens a popup, checks its layout with ExpectOnScreen,
// takes a shot and closes the popup before the next one opens. One engine and one surface serve
// the whole language loop, so time scale and run state have to be put back along the way. The log
// is searched at the end and covers the popups of every language.
class PopupShotsTest : public ::testing::TestWithParam<std::pair<int, int>> {};

using test::ExpectOnScreen;

TEST_P(PopupShotsTest, ReviveOfferRoadblockHelpAndRecordInEveryLanguage) {
    const auto [w, h] = GetParam();
    std::string error;
    auto surface = test::OffscreenSurface::Create(w, h, error);
    // The skip leaves the test here, so a machine without a GL context reports a skipped test, not
    // a failed one.
    if (!surface) GTEST_SKIP() << "no offscreen GL context: " << error;
    // Not headless, because the frames are really drawn. Being declared after the surface, the
    // engine is also destroyed before it.
    test::TestEngine te(PopupsOptions(false));
    PlayerDataStore::Instance().LoadAll();
    PlayerDataStore::Instance().DPlayer->gem = 5;
    GameStateData::ResetRun();
    te.Create("SceneGameCtrol")->AddComponent<test::StandInRunCtrl>();
    ASSERT_TRUE(LoadConfigs(te));

    // Null when the variable is unset; shoot then still draws and reads the frame but writes no
    // file.
    const char* dir = std::getenv("LANESPLIT_SCREEN_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    // Clear, step and read must keep this order, so that the pixels read are those of the frame
    // just drawn. The size ends the file name, as in _1280x720.png, which keeps the two sizes from
    // overwriting each other. A failed ASSERT in here leaves the lambda only; the test records the
    // failure and goes on.
    auto shoot = [&](const std::string& name) {
        surface->Clear();
        te.Step();
        surface->Read();
        if (!dir) return;
        const std::filesystem::path out = std::filesystem::path(dir) / (name + "_" + size + ".png");
        ASSERT_TRUE(surface->WritePng(out.string()));
        std::printf("Screen shot: %s\n", out.string().c_str());
    };
    // Returns null if the popup is not built within the wait. The 16 steps of 1/32 s then give its
    // opening animation half a second, so that the layout is checked at rest.
    auto open = [&](const char* name, UIArgs args) -> BaseUI* {
        BaseUI* opened = nullptr;
        UIManager::Instance().Open(name, int(UILayer::Top), std::move(args), [&](BaseUI& s) { opened = &s; }, {});
        te.StepUntil([&] { return opened != nullptr; }, 60);
        te.StepWith(1.0f / 32, 16);
        return opened;
    };
    for (std::string_view code : LanguageManager::kCodes) {
        SCOPED_TRACE(std::string(code));
        const std::string lang(code);
        LanguageManager::Instance().Init(lang);
        // Sent after Init, so a listener that fetches its texts on this event gets the new
        // language.
        EventBus::Instance().Broadcast(Events::RestMultilingual);
        eng::Time::SetTimeScale(1);

        BaseUI* offer = open(U_Resurrection::UIAddress, {});
        ASSERT_NE(offer, nullptr);
        ExpectOnScreen(offer->transform(), w, h, "revive offer");
        shoot("revive_" + lang);
        // Closed directly rather than through a button, so the offer does not lie over the next
        // popup's shot.
        UIManager::Instance().Close(U_Resurrection::UIAddress, true);
        te.Step();

        // Kind 0 is the roadblock help and kind 1 the helicopter help.
        for (int kind : {0, 1}) {
            BaseUI* help = open(U_RoadBlock::UIAddress, {std::any(kind)});
            ASSERT_NE(help, nullptr);
            const std::string what = kind == 0 ? "roadblock" : "plane";
            ExpectOnScreen(help->transform(), w, h, what + " help");
            shoot(what + "_help1_" + lang);
            te.Click("TeskCanvas/TOP/U_RoadBlock/root/nextBtn");  // hides itself: not a "handled" tap
            te.Step();
            ExpectOnScreen(help->transform(), w, h, what + " help page 2");
            shoot(what + "_help2_" + lang);
            ASSERT_TRUE(te.Click("TeskCanvas/TOP/U_RoadBlock/root/okBtn"));
            // The help stops the clock, and "okBtn" starts it again after a countdown that fits in
            // these 2 seconds.
            te.StepTime(2);
        }

        BaseUI* record = open(U_Popup5::UIAddress, {std::any(123.456f)});
        ASSERT_NE(record, nullptr);
        ExpectOnScreen(record->transform(), w, h, "record");
        shoot("record_" + lang);
        UIManager::Instance().Close(U_Popup5::UIAddress, true);
        te.Step();

        // The guides and the helicopter's run end, checked and drawn as the others.
        struct Step {
            const char* screen;
            const char* tap;
            int taps;
        };
        // The number is how many taps end the popup: the first tap on U_Popup7 only turns its
        // page, so it needs two.
        for (const Step& s : {Step{U_Popup7::UIAddress, "root/continueButton", 2}, Step{U_Popup7_1::UIAddress, "root/continueButton", 1},
                              Step{U_PlaneOver::UIAddress, "root/nextBtn", 1}}) {
            BaseUI* popup = open(s.screen, {std::any(0)});
            ASSERT_NE(popup, nullptr);
            ExpectOnScreen(popup->transform(), w, h, s.screen);
            shoot(std::string(s.screen) + "_" + lang);
            for (int i = 0; i < s.taps; ++i) {
                EXPECT_TRUE(te.Click(std::string("TeskCanvas/TOP/") + s.screen + "/" + s.tap));
                te.Step();
            }
            te.StepTime(2);
            EXPECT_FALSE(UIManager::Instance().IsRegistered(s.screen));
        }
        // U_PlaneOver leaves the run marked as finished, so the state is reset before the next
        // language.
        GameStateData::ResetRun();
    }
    // Every child the popups look up is in their templates.
    for (const eng::LogRecord& r : te.logs().Records()) EXPECT_EQ(r.text.find("missing"), std::string::npos) << r.tag << ": " << r.text;
    eng::Time::SetTimeScale(1);
    GameStateData::ResetRun();
}

// One 16:9 screen and one wider 20:9 screen, each run as its own test.
INSTANTIATE_TEST_SUITE_P(Sizes, PopupShotsTest, ::testing::Values(std::make_pair(1280, 720), std::make_pair(2400, 1080)));

}  // namespace
