// Offscreen pictures of the menu screens at 1280x720 and 2400x1080, written to
// $LANESPLIT_SCREEN_SHOTS (when set) for a person to look at: the main menu over the showcase,
// mode selection, settings, the top bar's views, and the pause screen over a run. Every language
// is laid out and checked (nothing off screen, every text fitting); pictures are written in
// English and in Portuguese, the longest.

#include "core/AssetLoader.h"
#include "core/LanguageManager.h"
#include "core/LoadAtlasConfigStep.h"
#include "core/LoadCoreConfigStep.h"
#include "core/ProcessQueue.h"
#include "core/SceneLoader.h"
#include "core/UIManager.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/run/GameStateData.h"
#include "platform/VorlixSdk.h"
#include "screens/U_GameSelect.h"
#include "screens/U_Main.h"
#include "screens/U_Pause.h"
#include "screens/U_Setting.h"
#include "screens/U_TopBar.h"
#include "engine/app/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "support/OffscreenSurface.h"
#include "support/OnScreenChecks.h"
#include "support/RunDriver.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Lays out the menus in each language at two window sizes, checks that they fit, and writes
// pictures when a folder is named in the environment. A Rig owns the offscreen window, the engine
// and the renderer; each test builds one, loads a scene or starts a run, then loops over the
// languages. In a round the language is set, a screen is opened and stepped until it has settled,
// its layout is checked and a frame is drawn. The screen is closed before the next one opens.
// Where no offscreen GL is to be had, the tests are skipped.
class MenuShotsTest : public ::testing::TestWithParam<std::pair<int, int>> {};

using test::ExpectOnScreen;

// An offscreen window of the picture's size drawing the 3D scene and the canvas, as a phone does.
struct Rig {
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<test::TestEngine> te;
    std::unique_ptr<eng::RenderSystem> render;
    std::string size;
    // Null when the variable isn't set; Shoot then draws but writes nothing.
    const char* dir = std::getenv("LANESPLIT_SCREEN_SHOTS");

    // Builds window, engine and renderer in that order, as the renderer needs both others. On a
    // failed window it returns false with the reason in error and leaves the engine unmade.
    bool Create(int w, int h, test::TestEngine::Options options, std::string& error) {
        test::OutsideLeakChecks([&] {
            eng::WindowConfig wc;
            wc.offscreen = true;
            wc.width = w;
            wc.height = h;
            window = eng::Window::Create(wc, error);
        });
        if (!window) return false;
        // Overrides whatever the caller passed, since a headless engine is of no use for pictures.
        // The options are a copy, so the caller's stay as they were.
        options.headless = false;
        te = std::make_unique<test::TestEngine>(options);
        test::OutsideLeakChecks([&] { render = std::make_unique<eng::RenderSystem>(te->engine(), window.get()); });
        size = std::to_string(w) + "x" + std::to_string(h);
        return true;
    }
    // Takes things down in the reverse order of Create: the renderer was given the engine and the
    // window, so it goes first. After a failed Create the pointers are null and the resets do
    // nothing.
    ~Rig() {
        test::OutsideLeakChecks([&] {
            render.reset();
            te.reset();
            window.reset();
        });
    }
    void StepTime(float seconds) {
        test::OutsideLeakChecks([&] { te->StepTime(seconds); });
    }
    // Draws one frame and reads it back for every language, written or not, so each language
    // passes through the renderer. A file name comes out as menu_main_US_1280x720.png.
    void Shoot(const std::string& name, bool write) {
        eng::FramePixels px;
        test::OutsideLeakChecks([&] {
            te->Step();
            render->renderer().ReadPixels(px);
        });
        if (!dir || !write) return;
        // Makes missing parent folders too and is content with one that exists.
        std::filesystem::create_directories(dir);
        std::string error;
        const std::string path = (std::filesystem::path(dir) / (name + "_" + size + ".png")).string();
        EXPECT_TRUE(eng::Screenshot::WritePng(px, path, error)) << error;
        std::printf("Screen shot: %s\n", path.c_str());
    }
};

void LoadTables(test::TestEngine& te) {
    bool loaded = false;
    M_Excel::InitComConstant([&loaded] {
        auto queue = std::make_shared<ProcessQueue>();
        queue->Enqueue(std::make_shared<LoadCoreConfigStep>());
        queue->Enqueue(std::make_shared<LoadAtlasConfigStep>());
        // The callback holds the queue itself, which keeps it alive until the last step has run,
        // after this lambda has returned.
        queue->Run([&loaded, queue] { loaded = true; });
    });
    // The callbacks write to the local flag, so the function has to wait here and not return while
    // loading is under way.
    ASSERT_TRUE(te.StepUntil([&] { return loaded; }, 300));
}

// Returns null if the screen hasn't come up within the limit, so callers check the result before
// using it.
template <class T>
T* OpenScreen(test::TestEngine& te, UILayer layer) {
    UIManager::Instance().Open(ComponentExtensions::GetUIAddress<T>(), int(layer), {}, {}, {});
    te.StepUntil([] { return UIManager::Instance().Get<T>() != nullptr; }, 60);
    return UIManager::Instance().Get<T>();
}

void SetLanguage(const std::string& code) {
    // The new texts have to be in place before the broadcast, which is what tells screens already
    // open to change. The top bar stays open through all the languages and depends on it.
    LanguageManager::Instance().Init(code);
    EventBus::Instance().Broadcast(Events::RestMultilingual);
}

// The GL driver keeps allocations for the life of the process: the leak checker looks away while
// a picture test runs.
struct LeakChecksOff {
#if defined(__SANITIZE_ADDRESS__)
    // The pair turns checking off and on with the object's lifetime. In a build without the
    // address sanitizer the struct is empty and does nothing.
    LeakChecksOff() { __lsan_disable(); }
    ~LeakChecksOff() { __lsan_enable(); }
#endif
};

bool Pictured(const std::string& code) { return code == "US" || code == "BR"; }

TEST_P(MenuShotsTest, MenusOverTheShowcase) {
    const auto [w, h] = GetParam();
    // Declared before the rig, so it is destroyed after it: the teardown of window and renderer
    // still falls inside the quiet stretch.
    LeakChecksOff quiet;
    std::string error;
    Rig rig;
    if (!rig.Create(w, h, {}, error)) GTEST_SKIP() << "no offscreen GL: " << error;
    test::TestEngine& te = *rig.te;
    PlayerDataStore::Instance().LoadAll();
    LoadTables(te);
    bool sceneIn = false;
    SceneLoader::Instance().LoadScene("scenes/Main", [&sceneIn] { sceneIn = true; });
    // The scene has to be in before the screens open, as the pictures show the menus over it.
    ASSERT_TRUE(te.StepUntil([&] { return sceneIn; }, 600));
    D_Player& player = *PlayerDataStore::Instance().DPlayer;
    // A six-digit amount makes the top bar's text checks meet a long number.
    player.coin = 123456;
    player.gem = 88;
    player.currentCareerLevel = 3;
    // The new-mode popup has its own pictures.
    player.endlessModePopup = player.timeTrialModePopup = player.bossModePopup = true;

    // Opened once for the whole loop, unlike the other screens; just its view and its language
    // change.
    U_TopBar* bar = OpenScreen<U_TopBar>(te, UILayer::Mid);
    ASSERT_NE(bar, nullptr);
    for (std::string_view c : LanguageManager::kCodes) {
        const std::string code(c);
        SCOPED_TRACE(code);
        SetLanguage(code);
        const bool pic = Pictured(code);
        // The bar's slides take 0.4 s; pictures also wait for the pop-in, the other languages
        // only need the settings' layout.
        const float slides = 0.45f, settle = pic ? 0.4f : 0.1f;

        // The last round left the bar in the mode view, so it is set back before the main menu is
        // checked.
        bar->SetView(TopBarView::MainView);
        U_Main* menu = OpenScreen<U_Main>(te, UILayer::Top);
        ASSERT_NE(menu, nullptr);
        rig.StepTime(slides);
        ExpectOnScreen(menu->transform(), w, h, "main menu");
        ExpectOnScreen(bar->transform(), w, h, "top bar, main view", "backMainBtn");
        rig.Shoot("menu_main_" + code, pic);
        UIManager::Instance().Close<U_Main>(true);

        U_GameSelect* select = OpenScreen<U_GameSelect>(te, UILayer::Top);
        ASSERT_NE(select, nullptr);
        // Slides the bar to the mode view, so the wait that follows covers the bar as well as the
        // selection screen.
        select->SetTopBarState(TopBarView::GameModePanel);
        rig.StepTime(slides);
        ExpectOnScreen(select->transform(), w, h, "mode selection");
        ExpectOnScreen(bar->transform(), w, h, "top bar, mode view", "motoLvBar");
        rig.Shoot("menu_select_" + code, pic);
        UIManager::Instance().Close<U_GameSelect>(true);

        // Has to be on before the settings open, and goes off again afterwards so that the next
        // language's menus are drawn without it.
        Vorlix::VorlixSdk::LOG_MODE = true;  // the debug slider shows
        U_Setting* setting = OpenScreen<U_Setting>(te, UILayer::Bot);
        ASSERT_NE(setting, nullptr);
        rig.StepTime(settle);
        ExpectOnScreen(setting->transform(), w, h, "settings");
        rig.Shoot("menu_settings_" + code, pic);
        UIManager::Instance().Close<U_Setting>(true);
        Vorlix::VorlixSdk::LOG_MODE = false;
        rig.StepTime(0.3f);
    }
    // Read once at the end, so it covers the loading and every language; a failure prints the log
    // tag and text.
    for (const eng::LogRecord& r : te.logs().Records()) EXPECT_EQ(r.text.find("missing"), std::string::npos) << r.tag << ": " << r.text;
}

TEST_P(MenuShotsTest, PauseOverARun) {
    const auto [w, h] = GetParam();
    LeakChecksOff quiet;
    std::string error;
    Rig rig;
    // Takes the run driver's own engine options, as the run below is started and ridden by it.
    if (!rig.Create(w, h, test::RunDriver::EngineOptions(), error)) GTEST_SKIP() << "no offscreen GL: " << error;
    test::TestEngine& te = *rig.te;
    test::RunDriver driver(te);
    test::RunDriver::Setup setup;
    setup.mode = GameMode::Endless;
    setup.location = Location::City;
    ASSERT_TRUE(driver.Start(setup));
    // Rides a little first, so the pause screen lies over a run in progress.
    test::OutsideLeakChecks([&] { driver.Ride(2, driver.LineBetweenLanes()); });
    // Freezes the run as a pause does, which leaves the same scene behind each language's picture.
    // The pop-in still has to finish at this scale.
    eng::Time::SetTimeScale(0);
    for (std::string_view c : LanguageManager::kCodes) {
        const std::string code(c);
        SCOPED_TRACE(code);
        SetLanguage(code);
        // Portuguese is one of the two pictured languages, so the panel is both checked and drawn,
        // and the English picture shows the screen without it.
        Vorlix::VorlixSdk::LOG_MODE = code == "BR";  // the debug panel, once
        U_Pause* pause = OpenScreen<U_Pause>(te, UILayer::Bot);
        ASSERT_NE(pause, nullptr);
        rig.StepTime(Pictured(code) ? 0.4f : 0.1f);
        ExpectOnScreen(pause->transform(), w, h, "pause");
        rig.Shoot("menu_pause_" + code, Pictured(code));
        UIManager::Instance().Close<U_Pause>(true);
        rig.StepTime(0.3f);
    }
    // These tests don't use the menus fixture, so nothing else puts the two static switches back.
    Vorlix::VorlixSdk::LOG_MODE = false;
    eng::Time::SetTimeScale(1);
}

// Each test runs once per size; gtest numbers them from 0, so the name ending in /1 is the
// 2400x1080 run.
INSTANTIATE_TEST_SUITE_P(Sizes, MenuShotsTest, ::testing::Values(std::make_pair(1280, 720), std::make_pair(2400, 1080)));

}  // namespace
