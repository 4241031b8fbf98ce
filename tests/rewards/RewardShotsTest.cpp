// Draws every reward popup and the sign-in (at day 4) offscreen at two screen sizes, checks that
// panels and texts lie on screen and fit, and writes the frames to $LANESPLIT_SCREEN_SHOTS when
// set. Languages: Spanish (the longest texts of these screens) and Hindi (another script).

#include "core/CommonUtils.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "core/UIManager.h"
#include "data/PlayerDataStore.h"
#include "data/SaveSectionNames.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/U_Popup1.h"
#include "screens/U_Popup2.h"
#include "screens/U_Popup3.h"
#include "screens/U_Popup4.h"
#include "screens/U_Popup6.h"
#include "screens/U_Popup9.h"
#include "screens/U_SignIn.h"
#include "support/OffscreenSurface.h"
#include "support/OnScreenChecks.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

// Runs once for each screen size and draws into an offscreen surface with an engine that really
// renders. For each language the texts are loaded first. Then each screen goes through
// OpenAndSettle to the local shoot helper, which measures, draws, saves and closes it before the
// next one opens. The screens share one engine, one player store and one log, and the log is
// searched after the last picture.
class RewardShotsTest : public ::testing::TestWithParam<std::pair<int, int>> {};

using test::ExpectOnScreen;

// Returns null when the screen has not appeared within the step limit. The result of StepUntil is
// dropped here, so the caller has to check the pointer, as shoot does.
template <class T>
T* OpenAndSettle(test::TestEngine& te, UILayer layer, UIArgs args = {}) {
    UIManager::Instance().Open<T>(nullptr, int(layer), std::move(args));
    te.StepUntil([] { return UIManager::Instance().Get<T>() != nullptr; }, 120);
    // Gives the opening motion time to end, so the layout is measured at rest.
    te.StepTime(0.6f);
    return UIManager::Instance().Get<T>();
}

TEST_P(RewardShotsTest, EveryPopupAndTheSignInFitOnScreen) {
    const auto [w, h] = GetParam();
    std::string error;
    auto surface = test::OffscreenSurface::Create(w, h, error);
    // Without a surface the test is skipped, not failed, and none of the setup below runs.
    if (!surface) GTEST_SKIP() << "no offscreen GL context: " << error;
    // A fixed clock, so the offer's countdown reads the same in every run.
    eng::WallClock::SetSource([] { return int64_t(1798624800000); });
    // A destructor restores the clock on early exits too. It is declared before the engine and so
    // runs after the engine is destroyed, which keeps the fixed time in place during shutdown.
    struct ClockReset {
        ~ClockReset() { eng::WallClock::ResetToSystem(); }
    } clockReset;
    test::TestEngine::Options options;
    options.headless = false;
    test::TestEngine te(options);
    PlayerDataStore& store = PlayerDataStore::Instance();
    store.LoadAll();
    const char* dir = std::getenv("LANESPLIT_SCREEN_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);

    for (std::string_view code : {"ES", "IN"}) {
        const std::string lang(code);
        SCOPED_TRACE(lang);
        LanguageManager::Instance().Init(lang);
        EventBus::Instance().Broadcast(Events::RestMultilingual);
        // A failed ASSERT leaves just this lambda, so the remaining screens are still tried.
        auto shoot = [&](BaseUI* screen, const std::string& name) {
            ASSERT_NE(screen, nullptr) << name;
            ExpectOnScreen(screen->transform(), w, h, name);
            // Clear, step, read: the step draws onto an empty surface, so no pixels of the
            // previous screen remain in the picture.
            surface->Clear();
            te.Step();
            surface->Read();
            if (dir) {
                const std::filesystem::path out = std::filesystem::path(dir) / (name + "_" + lang + "_" + size + ".png");
                ASSERT_TRUE(surface->WritePng(out.string()));
                std::printf("Screen shot: %s\n", out.string().c_str());
            }
            UIManager::Instance().Close(screen->objName, true);
            // Puts time back to normal speed whatever the closed screen left behind.
            eng::Time::SetTimeScale(1);
            te.StepTime(0.5f);
        };
        shoot(OpenAndSettle<U_Popup1>(te, UILayer::Mid), "popup1_coins");
        shoot(OpenAndSettle<U_Popup2>(te, UILayer::Mid, {1}), "popup2_gems");
        shoot(OpenAndSettle<U_Popup3>(te, UILayer::Top), "popup3_rating");
        shoot(OpenAndSettle<U_Popup4>(te, UILayer::Top), "popup4_offer");
        // Set again in each language pass, so both start popup6 from the same player state.
        store.DPlayer->currentCareerLevel = 50;
        store.DPlayer->timeTrialModePopup = false;
        shoot(OpenAndSettle<U_Popup6>(te, UILayer::Top), "popup6_newmode");
        shoot(OpenAndSettle<U_Popup9>(te, UILayer::Top), "popup9_control");
        // Day 4: days 1-3 claimed, the last yesterday.
        eng::CivilDate today = CommonUtils::UnixToDateTime(CommonUtils::UnixNow());
        today.hour = today.minute = today.second = 0;
        // 2 is the zero-based index of the last claimed day (day 3), and the last 3 counts the
        // claimed days.
        store.DCommon->signInData = SignInData{2, CommonUtils::DateTimeToUnix(today, 1) - 86400, 3};
        shoot(OpenAndSettle<U_SignIn>(te, UILayer::Top), "signin_day4");
    }
    // Every child the screens look up is in their templates, and every sprite in its atlas.
    for (const eng::LogRecord& r : te.logs().Records()) {
        EXPECT_EQ(r.text.find("missing"), std::string::npos) << r.tag << ": " << r.text;
        EXPECT_EQ(r.text.find("is not in atlas"), std::string::npos) << r.tag << ": " << r.text;
    }
}

// One 16:9 and one wider 20:9 screen.
INSTANTIATE_TEST_SUITE_P(Sizes, RewardShotsTest, ::testing::Values(std::make_pair(1280, 720), std::make_pair(2400, 1080)));

}  // namespace
