/*
 * Gives the HUD tests a running engine, a known career state and lookups by object name. The
 * constructor fills the shared singletons first. A test then calls Open, which keeps the screen in
 * hud, and the lookups search from that pointer, so they find nothing before Open succeeds. Tests
 * write GameStateData and the run directly and drive time through the engine.
 */
#pragma once
// The HUD on the real assets over a stand-in run controller (registered, no run of its own), with
// frames of 1/50 s, loaded saves, and the switches the HUD reads put back after each test.

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/ControlSettings.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/run/GameStateData.h"
#include "platform/LevelEventReporter.h"
#include "screens/U_Gameplay.h"
#include "support/StandInRunCtrl.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

inline test::TestEngine::Options HudOptions() {
    test::TestEngine::Options o;
    o.frameTime = 1.0f / 50;
    return o;
}

class HudTest : public ::testing::Test {
protected:
    // The engine member is built before this body, which needs it to create the run's object.
    // LoadAll comes first because the player records are dereferenced below without a null check.
    HudTest() : te(HudOptions()) {
        PlayerDataStore::Instance().LoadAll();
        LanguageManager::Instance().Init("US");
        ControlSettings::ResetToDefaults();
        GameStateData::ResetRun();
        GameStateData::gameMode = GameMode::Career;
        GameStateData::timeOfDay = TimeOfDay::Noon;
        GameStateData::gameState = GameState::Running;
        // Guide steps done, so the HUD shows none unless a test asks.
        D_NoviceGuide& guide = *PlayerDataStore::Instance().DNoviceGuide;
        guide.step1 = guide.step3 = guide.step4 = guide.step5 = guide.step6 = guide.step9 = guide.step10 = true;
        PlayerDataStore::Instance().DCommon->firstControlSet = true;
        run = te.Create("SceneGameCtrol")->AddComponent<test::StandInRunCtrl>();
    }
    ~HudTest() override {
        ControlSettings::ResetToDefaults();
        GameStateData::ResetRun();
        GameStateData::gameMode = GameMode::Career;
        GameStateData::gameState = GameState::Running;
        // The time scale is static and a test may leave it at 0, which would carry over to the
        // next one.
        eng::Time::SetTimeScale(1);
    }

    // Steps the engine until the screen is registered. Null comes back if the wait runs out, so
    // callers assert on the result.
    U_Gameplay* Open() {
        UIManager::Instance().Open<U_Gameplay>(nullptr, UILayer::Top);
        te.StepUntil([] { return UIManager::Instance().Get<U_Gameplay>() != nullptr; }, 60);
        hud = UIManager::Instance().Get<U_Gameplay>();
        return hud;
    }

    eng::GameObject* Child(const std::string& name) const {
        eng::Transform* t = hud ? hud->transform().FindDeep(name) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    // Reads only the object's own switch, so an inactive parent goes unnoticed. A missing name
    // also gives false.
    bool Shown(const std::string& name) const {
        eng::GameObject* g = Child(name);
        return g && g->activeSelf();
    }
    std::string TextOf(const std::string& name) const {
        eng::GameObject* g = Child(name);
        eng::Text* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // The far-off fallback makes a position check fail when the name is missing.
    eng::Vec2 Pos(const std::string& name) const {
        eng::GameObject* g = Child(name);
        auto* r = g ? dynamic_cast<eng::RectTransform*>(&g->transform()) : nullptr;
        return r ? r->anchoredPosition() : eng::Vec2(-9999, -9999);
    }
    bool Logged(const std::string& part) {
        for (const eng::LogRecord& r : te.logs().Records())
            if (r.text.find(part) != std::string::npos) return true;
        return false;
    }
    static bool ReportedAction(const std::string& action) {
        const Vorlix::KVValue* v = LevelEventReporter::eventItems.Find("action");
        return v && Vorlix::KVValueText(*v) == action;
    }

    // Owns the scene; the two pointers below only refer to objects in it.
    test::TestEngine te;
    test::StandInRunCtrl* run = nullptr;
    U_Gameplay* hud = nullptr;
};
