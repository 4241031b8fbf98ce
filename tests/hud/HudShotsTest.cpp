// The HUD drawn offscreen over a real run at two screen sizes, in each mode (career with its
// mission bar, endless, time trial with the police bar, boss with its hit points), with the timer
// warning and the dead overlay. Each picture must show the HUD's texts inside their boxes and the
// touch controls on screen; with LANESPLIT_SCREEN_SHOTS=<folder> they are written there.

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "core/UIManager.h"
#include "data/PlayerDataStore.h"
#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "screens/U_Gameplay.h"
#include "support/OffscreenSurface.h"
#include "support/RenderedRun.h"
#include "support/RunDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using test::OutsideLeakChecks;

enum class Look { Career, Endless, TimeTrial, Boss, TimerWarning, Dead };

struct Shot {
    const char* name;
    Look look;
    int width, height;
    friend void PrintTo(const Shot& s, std::ostream* os) { *os << s.name; }
};

// Every shown text fits its box; the touch controls and the pause button lie on screen.
void ExpectFits(eng::Transform& root, int w, int h, const std::string& what) {
    std::vector<eng::Transform*> stack{&root};
    while (!stack.empty()) {
        eng::Transform* t = stack.back();
        stack.pop_back();
        if (!t->gameObject().activeInHierarchy()) continue;
        for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
        auto* rect = dynamic_cast<eng::RectTransform*>(t);
        if (!rect) continue;
        const std::string& name = t->gameObject().name();
        if (auto* text = t->gameObject().GetComponent<eng::Text>(); text && !text->text().empty()) {
            const std::string quoted = what + ": " + name + " \"" + text->text() + "\"";
            EXPECT_LE(text->renderedWidth(), rect->rect().width + 1) << quoted;
            EXPECT_LE(text->renderedHeight(), rect->rect().height + 1) << quoted;
        }
        const bool control = name.rfind("throttleBar_", 0) == 0 || name.rfind("buttonModel_", 0) == 0 ||
                             name.rfind("wheelieBtn_", 0) == 0 || name.rfind("hornBtn_", 0) == 0 ||
                             name.rfind("brakeBtn_", 0) == 0 || name == "pauseBtn" || name == "aiBtn" ||
                             name == "speedBar";
        if (!control) continue;
        eng::Vec3 c[4];
        rect->GetWorldCorners(c);
        EXPECT_GE(c[0].x, -0.5f) << what << ": " << name;
        EXPECT_GE(c[0].y, -0.5f) << what << ": " << name;
        EXPECT_LE(c[2].x, float(w) + 0.5f) << what << ": " << name;
        EXPECT_LE(c[2].y, float(h) + 0.5f) << what << ": " << name;
    }
}

class HudShotTest : public ::testing::TestWithParam<Shot>, protected test::RenderedRun {
protected:
    void SetUp() override {
        const Shot& shot = GetParam();
        std::string error;
        if (!Open(shot.width, shot.height, error)) GTEST_SKIP() << "no offscreen GL: " << error;
    }
    void TearDown() override {
        Close();
        GameStateData::gameMode = GameMode::Career;
    }
    void Ride(float seconds, float x) {
        OutsideLeakChecks([&] { driver->Ride(seconds, x); });
    }

};

TEST_P(HudShotTest, DrawsTheHudOverTheRun) {
    const Shot& shot = GetParam();
    test::RunDriver::Setup setup;
    setup.mode = shot.look == Look::Endless || shot.look == Look::Boss ? GameMode::Endless
                 : shot.look == Look::TimeTrial                       ? GameMode::TimeTrial
                                                                      : GameMode::Career;
    setup.location = Location::Highway;
    setup.timeOfDay = TimeOfDay::Evening;
    setup.reviveOnCrash = true;
    bool started = false;
    OutsideLeakChecks([&] { started = driver->Start(setup); });
    ASSERT_TRUE(started);
    LanguageManager::Instance().Init("US");
    // The pause button waits for the time-trial guide in one test group; here it has been seen.
    PlayerDataStore::Instance().DPlayer->timeTrialGuidePopup = true;
    PlayerDataStore::Instance().DPlayer->bossGuidePopup = true;
    // A rider past the control choice and the guide: the run's own HUD, nothing over it.
    PlayerDataStore::Instance().DCommon->firstControlSet = true;
    D_NoviceGuide& guide = *PlayerDataStore::Instance().DNoviceGuide;
    guide.step1 = guide.step3 = guide.step4 = guide.step5 = guide.step6 = guide.step9 = guide.step10 = true;
    // The boss panels over an endless ride (no boss is built here): the HUD reads the mode.
    if (shot.look == Look::Boss) GameStateData::gameMode = GameMode::Boss;
    EventBus& bus = EventBus::Instance();
    U_Gameplay* hud = nullptr;
    OutsideLeakChecks([&] {
        UIManager::Instance().Open<U_Gameplay>(nullptr, UILayer::Top);
        engine->StepUntil([] { return UIManager::Instance().Get<U_Gameplay>() != nullptr; }, 60);
        hud = UIManager::Instance().Get<U_Gameplay>();
    });
    ASSERT_NE(hud, nullptr);
    bus.Broadcast(Events::GameReadyCompleted, false);
    const float line = driver->LineBetweenLanes();
    // Countdown and intro; the career bar has its progress set up after 7.1 s.
    Ride(8.0f, line);
    switch (shot.look) {
        case Look::Career: break;
        case Look::Endless: bus.Broadcast(Events::ComboOvertakeTxt, 4); break;
        case Look::TimeTrial:
            bus.Broadcast(Events::ShowPoliceProgress, true, false);
            bus.Broadcast(Events::UpdatePoliceGameDistanceData, 0.62f);
            bus.Broadcast(Events::WayHighTimer, true);
            break;
        case Look::Boss:
            bus.Broadcast(Events::UpdateBossHpBar, 640, 1000);
            bus.Broadcast(Events::UpdatePlayerHpBar, 4);
            driver->run().bossTimeLeft = 95;
            break;
        case Look::TimerWarning: driver->run().timeLeft = 7.4f; break;
        case Look::Dead: break;
    }
    Ride(0.6f, line);
    if (shot.look == Look::Dead) bus.Broadcast(Events::ShowDead, true);
    if (shot.look == Look::TimerWarning) {
        EXPECT_TRUE(hud->TimerWarningOn());
    }

    eng::FramePixels px;
    OutsideLeakChecks([&] {
        engine->Step();
        render->renderer().ReadPixels(px);
    });
    ASSERT_EQ(px.width, shot.width);
    ExpectFits(hud->transform(), shot.width, shot.height, shot.name);

    // The static labels fit in every language.
    for (std::string_view code : LanguageManager::kCodes) {
        LanguageManager::Instance().Init(std::string(code));
        bus.Broadcast(Events::RestMultilingual);
        OutsideLeakChecks([&] { engine->Step(); });
        ExpectFits(hud->transform(), shot.width, shot.height, std::string(shot.name) + " " + std::string(code));
    }

    if (const char* dir = std::getenv("LANESPLIT_SCREEN_SHOTS")) {
        std::filesystem::create_directories(dir);
        std::string error;
        const std::string path = (std::filesystem::path(dir) / (std::string(shot.name) + ".png")).string();
        EXPECT_TRUE(eng::Screenshot::WritePng(px, path, error)) << error;
        std::printf("Screen shot: %s\n", path.c_str());
    }
}

std::vector<Shot> Shots() {
    static const std::pair<Look, const char*> looks[] = {{Look::Career, "Career"},     {Look::Endless, "Endless"},
                                                         {Look::TimeTrial, "TimeTrial"}, {Look::Boss, "Boss"},
                                                         {Look::TimerWarning, "TimerWarning"}, {Look::Dead, "Dead"}};
    static std::vector<std::string> names;
    names.reserve(16);
    std::vector<Shot> shots;
    for (const auto& [look, name] : looks)
        for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
            names.push_back(std::string("Hud") + name + "_" + std::to_string(w) + "x" + std::to_string(h));
            shots.push_back({names.back().c_str(), look, w, h});
        }
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Modes, HudShotTest, ::testing::ValuesIn(Shots()),
                         [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
