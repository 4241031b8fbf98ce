#pragma once
// The result screens on their real templates, headless: a loaded save, US texts, a game manager
// and a run controller that do none of their own start-up, and the run values a finished run
// leaves in GameStateData. Everything the screens read is put back after each test.

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/GameStarter.h"
#include "core/LanguageManager.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/D_Common.h"
#include "data/D_Player.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "gameplay/run/GameStateData.h"
#include "support/StandInRunCtrl.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace settle {

// The game manager as the result screens see it: registered, with no start-up of its own.
class StandInGM : public Trel_GM {
public:
    void Awake() override { RegisterInstance(); }
    void OnEnable() override {}
    void OnDestroy() override {}
};

inline test::TestEngine::Options SettleOptions(bool headless = true) {
    test::TestEngine::Options o;
    o.frameTime = 1.0f / 32;
    o.headless = headless;
    return o;
}

class SettleTest : public ::testing::Test {
protected:
    explicit SettleTest(bool headless = true) : te(SettleOptions(headless)) {
        PlayerDataStore::Instance().LoadAll();
        LanguageManager::Instance().Init("US");
        // Kept across the scene loads the screens' exits start.
        eng::GameObject* gmObject = te.Create("GM");
        eng::GameObject* runObject = te.Create("Run");
        te.scenes().DontDestroyOnLoad(gmObject);
        te.scenes().DontDestroyOnLoad(runObject);
        gm = gmObject->AddComponent<StandInGM>();
        run = runObject->AddComponent<test::StandInRunCtrl>();
        GameStateData::ResetRun();
        GameStateData::gameMode = GameMode::Career;
        GameStateData::difficultyMode = DifficultyMode::OneWay;
        Trel_GM::failLevel = 0;
        Trel_GM::lianxi_fail = 0;
        Trel_GM::Step8_2Frist = false;
        RemoteConfigManager::isOperation = 0;
        GameStarter::OpenPurchase = true;
    }
    ~SettleTest() override {
        eng::Time::SetTimeScale(1);
        Trel_GM::failLevel = 0;
        Trel_GM::lianxi_fail = 0;
        Trel_GM::Step8_2Frist = false;
        RemoteConfigManager::isOperation = 0;
        GameStarter::OpenPurchase = true;
        GameStateData::ResetRun();
        GameStateData::gameMode = GameMode::Career;
    }

    D_Player& player() { return *PlayerDataStore::Instance().DPlayer; }
    D_Common& common() { return *PlayerDataStore::Instance().DCommon; }

    // Opens the named screen with args on layer Top and steps until it is registered.
    template <class T>
    T* Open(UIArgs args = {}, std::function<void(BaseUI&)> onOpened = {}) {
        const std::string name = T::UIAddress;
        UIManager::Instance().Open(name, int(UILayer::Top), std::move(args), std::move(onOpened), [name] {
            ADD_FAILURE() << name << " did not open";
        });
        te.StepUntil([] { return UIManager::Instance().Get<T>() != nullptr; }, 60);
        return UIManager::Instance().Get<T>();
    }

    // Closes every result screen so the next Open builds a fresh one.
    template <class T>
    void CloseAndSettle() {
        UIManager::Instance().Close<T>(true);
        te.StepTime(0.5f);
    }

    static std::string TextOf(const eng::Ref<eng::Text>& t) { return t ? std::string(t->text()) : "<none>"; }
    static std::string TextOf(eng::Text* t) { return t ? std::string(t->text()) : "<none>"; }

    bool Logged(const std::string& part) {
        for (const eng::LogRecord& r : te.logs().Records())
            if (r.text.find(part) != std::string::npos) return true;
        return false;
    }
    int CountLogged(const std::string& part) {
        int n = 0;
        for (const eng::LogRecord& r : te.logs().Records())
            if (r.text.find(part) != std::string::npos) ++n;
        return n;
    }

    test::TestEngine te;
    StandInGM* gm = nullptr;
    test::StandInRunCtrl* run = nullptr;
};

}  // namespace settle
