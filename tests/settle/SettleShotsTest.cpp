// Draws every result screen offscreen at two screen sizes in each language (career win and
// failure, endless, time trial caught and crashed, boss win and loss, the escape task), checks
// that panels and texts lie on screen and fit, and writes the frames to $LANESPLIT_SCREEN_SHOTS
// (when set) for a person to look at.

#include "SettleFixture.h"

#include "engine/ui/RectTransform.h"
#include "screens/U_Settlement.h"
#include "screens/U_SettlementBoss.h"
#include "screens/U_SettlementPolice.h"
#include "screens/U_SettlementPoliceEscapeTask.h"
#include "support/OffscreenSurface.h"
#include "support/OnScreenChecks.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using test::ExpectOnScreen;

// Runs one test body for each pair of language and surface size. Inside it, finish writes the run
// and save values the screens read, a table pairs an opener and a closer for each picture, and the
// loop takes every entry through open, wait, layout check, capture and close. An opener has to
// call finish before Open, because the screens take their values and pay while opening. The
// screens share one engine and one save, so each is closed before the next, and the log is
// searched once at the end.
struct ShotSetup {
    int width, height;
    // Not owned: Setups points it into LanguageManager::kCodes, which has to outlive the
    // parameters. It is read as a C string, so a code must end in a null character.
    const char* language;
};

class SettleShotsTest : public settle::SettleTest, public ::testing::WithParamInterface<ShotSetup> {
protected:
    // Passing false turns headless mode off, so that the engine really draws.
    SettleShotsTest() : SettleTest(false) {}
};

TEST_P(SettleShotsTest, EveryResult) {
    const int w = GetParam().width, h = GetParam().height;
    std::string error;
    auto surface = test::OffscreenSurface::Create(w, h, error);
    if (!surface) GTEST_SKIP() << "no offscreen GL context: " << error;
    const char* dir = std::getenv("LANESPLIT_SCREEN_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    // Clear, one engine step, then Read, in that order, so the pixels belong to this frame alone.
    // Without an output directory the frame is still drawn and only the file is left out.
    auto shoot = [&](const std::string& name) {
        surface->Clear();
        te.Step();
        surface->Read();
        if (!dir) return;
        const std::filesystem::path out = std::filesystem::path(dir) / ("settle_" + name + "_" + size + ".png");
        ASSERT_TRUE(surface->WritePng(out.string()));
        std::printf("Screen shot: %s\n", out.string().c_str());
    };
    // Sets all values on every call, so no shot depends on the one before. A win leaves 23 s on
    // the clock and earns the star; any other result has 0 s and no star.
    auto finish = [&](GameMode mode, bool won, int level) {
        GameStateData::gameMode = mode;
        GameStateData::difficultyMode = DifficultyMode::TwoWay;
        GameStateData::missionCompleted = won;
        GameStateData::gameOverDistanceValue = 12.345f;
        GameStateData::gameOverHighSpeedValue = 48.2f;
        GameStateData::gameOverOvertakeValue = 57;
        GameStateData::totalOpposingLaneTimer = 21.4f;
        gm->currentLevelID = level;
        run->timeLeft = won ? 23 : 0;
        run->isMissionCompletedWithStar = won;
        run->police_total_coin = 1240;
        player().currentCareerLevel = level;
        // With no unlock record and the career standing at this level, a career win counts as a
        // first clear, so the picture includes the star's extra gem row.
        player().unlockCareerLevel.clear();
        // Together with the fixture's OpenPurchase these two flags make the career and endless
        // result show its offer button, so it is in the picture and in the layout check.
        common().isBuyOK = false;
        common().appViewShow = true;
    };
    struct Shot {
        std::string name;
        std::function<BaseUI*()> open;
        std::function<void()> close;
    };
    // Nothing opens here: the lambdas run later, from the loop. They hold finish by reference,
    // which is fine as long as the table stays inside this body.
    const std::vector<Shot> shots = {
        {"career_win", [&] { finish(GameMode::Career, true, 4); return Open<U_Settlement>(); },
         [&] { CloseAndSettle<U_Settlement>(); }},
        {"career_fail", [&] { finish(GameMode::Career, false, 4); return Open<U_Settlement>(); },
         [&] { CloseAndSettle<U_Settlement>(); }},
        {"endless", [&] { finish(GameMode::Endless, false, 0); return Open<U_Settlement>(); },
         [&] { CloseAndSettle<U_Settlement>(); }},
        {"police_caught", [&] { finish(GameMode::TimeTrial, false, 0); return Open<U_SettlementPolice>({std::any(true)}); },
         [&] { CloseAndSettle<U_SettlementPolice>(); }},
        {"police_escaped", [&] { finish(GameMode::TimeTrial, false, 0); return Open<U_SettlementPolice>({std::any(false)}); },
         [&] { CloseAndSettle<U_SettlementPolice>(); }},
        {"boss_win", [&] { finish(GameMode::Boss, true, 0); return Open<U_SettlementBoss>({std::any(true), std::any(1850)}); },
         [&] { CloseAndSettle<U_SettlementBoss>(); }},
        {"boss_loss", [&] { finish(GameMode::Boss, false, 0); return Open<U_SettlementBoss>({std::any(false), std::any(320)}); },
         [&] { CloseAndSettle<U_SettlementBoss>(); }},
        {"escape_task", [&] {
             finish(GameMode::TimeTrial, false, 0);
             // The popup expects a callback to run when it closes; an empty one will do, as only
             // its look matters here.
             return Open<U_SettlementPoliceEscapeTask>({std::any(std::function<void()>([] {}))});
         },
         [&] {
             // The popup stops time, and closing it through the manager skips the button that
             // would resume the run. The scale is therefore put back by hand before CloseAndSettle
             // lets half a second pass.
             eng::Time::SetTimeScale(1);
             CloseAndSettle<U_SettlementPoliceEscapeTask>();
         }},
    };
    {
        const std::string lang = GetParam().language;
        LanguageManager::Instance().Init(lang);
        EventBus::Instance().Broadcast(Events::RestMultilingual);
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name);
            // Each screen adds its payout to the balance, so it is set anew for every shot. The
            // boss win, for one, then shows 12,480 + 1,850 = 14,330 whatever ran before.
            player().coin = 12480;
            BaseUI* screen = shot.open();
            ASSERT_NE(screen, nullptr);
            // Past the count-up and the stamp; the popup opens at time scale 0.
            te.StepTime(2.0f);
            if (eng::Time::TimeScale() == 0) te.StepTime(2.0f, 1.0f / 32);
            ExpectOnScreen(screen->transform(), w, h, shot.name);
            shoot(shot.name + "_" + lang);
            shot.close();
        }
    }
    for (const eng::LogRecord& r : te.logs().Records())
        EXPECT_EQ(r.text.find("missing"), std::string::npos) << r.tag << ": " << r.text;
}

std::vector<ShotSetup> Setups() {
    std::vector<ShotSetup> out;
    // Gives two entries per language, one for each size, so a new language code gets its pictures
    // without a change here.
    for (std::string_view code : LanguageManager::kCodes)
        for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}}) out.push_back({w, h, code.data()});
    return out;
}

// GoogleTest wants unique names made of letters, digits and underscores. Language and size
// together give that, as in US_1280x720.
INSTANTIATE_TEST_SUITE_P(Sizes, SettleShotsTest, ::testing::ValuesIn(Setups()), [](const auto& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
