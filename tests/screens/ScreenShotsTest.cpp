// Draws the splash, the loading screen and the network error screen offscreen at two screen
// sizes in every language, checks that their panels, bars and texts lie on screen, and writes the
// frames to $LANESPLIT_SCREEN_SHOTS (when set) for a person to look at.

#include "ScreensFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/U_Loading.h"
#include "screens/U_NetError.h"
#include "screens/U_ProgressBar.h"
#include "screens/U_Splash.h"
#include "support/OffscreenSurface.h"
#include "support/OnScreenChecks.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// Each surface size runs the one test body, which loops over all language codes. A round switches
// the language, shows the splash, then opens and closes the loading and network error screens,
// feeding them through event bus broadcasts, letting time pass, checking the layout and taking a
// frame. The splash object is instantiated once and only switched on and off, while the other two
// screens are opened anew each round. The surface is created first, so that without a GL context
// the test skips before the non-headless engine is built.
class ScreenShotsTest : public ::testing::TestWithParam<std::pair<int, int>> {};

using test::ExpectOnScreen;

TEST_P(ScreenShotsTest, SplashLoadingAndNetworkErrorInEveryLanguage) {
    const auto [w, h] = GetParam();
    std::string error;
    auto surface = test::OffscreenSurface::Create(w, h, error);
    if (!surface) GTEST_SKIP() << "no offscreen GL context: " << error;
    test::TestEngine te(ScreensOptions(false));
    PlayerDataStore::Instance().LoadAll();
    const char* dir = std::getenv("LANESPLIT_SCREEN_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    // The engine step has to lie between Clear and Read, as it draws the frame that Read fetches.
    // All three run even with no output directory, so time advances the same either way. The
    // ASSERT leaves only this lambda: a failed write fails the test, but the loop goes on.
    auto shoot = [&](const std::string& name) {
        surface->Clear();
        te.Step();
        surface->Read();
        if (!dir) return;
        const std::filesystem::path out = std::filesystem::path(dir) / (name + "_" + size + ".png");
        ASSERT_TRUE(surface->WritePng(out.string()));
        std::printf("Screen shot: %s\n", out.string().c_str());
    };
    EventBus& bus = EventBus::Instance();

    eng::GameObject* splashGo = AssetLoader::Instance().Instantiate("view2d/U_Splash");
    ASSERT_NE(splashGo, nullptr);
    for (std::string_view code : LanguageManager::kCodes) {
        SCOPED_TRACE(std::string(code));
        const std::string lang(code);
        // Init comes before the broadcast, so that a listener looking its text up again finds the
        // new language.
        LanguageManager::Instance().Init(lang);
        bus.Broadcast(Events::RestMultilingual);

        splashGo->SetActive(true);
        bus.Broadcast(Events::ProgressUpdate, 0.6f);
        bus.Broadcast(Events::ProgressLoadingTxt, LanguageManager::Instance().GetText("txt3"));
        te.StepTime(0.5f);
        ExpectOnScreen(splashGo->transform(), w, h, "splash");
        shoot("splash_" + lang);
        splashGo->SetActive(false);

        U_Loading* loading = OpenScreen<U_Loading>(te, UILayer::Bot);
        ASSERT_NE(loading, nullptr);
        RemoteConfigManager::yk_loading = false;
        bus.Broadcast(Events::LoadingConnectingStartServer);
        te.StepTime(1.5f);
        ExpectOnScreen(loading->transform(), w, h, "loading");
        shoot("loading_" + lang);
        UIManager::Instance().Close<U_Loading>(true);
        te.Step();

        U_NetError* net = OpenScreen<U_NetError>(te, UILayer::Bot);
        ASSERT_NE(net, nullptr);
        te.StepTime(0.5f);
        ExpectOnScreen(net->transform(), w, h, "network error");
        shoot("neterror_retry_" + lang);
        bus.Broadcast(Events::OnReconnectNetWorkTimer, 4);
        // No step lies between the broadcast and this check, so it sees the layout just as the
        // countdown handler left it.
        ExpectOnScreen(net->transform(), w, h, "network error countdown");
        shoot("neterror_countdown_" + lang);
        UIManager::Instance().Close<U_NetError>(true);
        te.StepTime(0.5f);
    }
    // Every child the screens look up is in their templates.
    for (const eng::LogRecord& r : te.logs().Records()) EXPECT_EQ(r.text.find("missing"), std::string::npos) << r.tag << ": " << r.text;
}

// The two sizes differ in shape as well as in pixels, 16:9 against 20:9, so anchors are tried on a
// normal and on a wide screen.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenShotsTest, ::testing::Values(std::make_pair(1280, 720), std::make_pair(2400, 1080)));

}  // namespace
