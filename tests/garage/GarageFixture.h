#pragma once
// The garage on the real assets: start-up as the direct start runs it, the "Main" scene with its
// showcase, and the store opened on layer Top with its tiles built. A flow's save is read back
// in a fresh engine that starts from the same stored sections.

#include "core/AssetLoader.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "core/UIManager.h"
#include "data/M_Excel.h"
#include "data/MotorTable.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "gameplay/DirectStart.h"
#include "gameplay/showcase/SceneMainCtrol.h"
#include "screens/U_Store.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

class GarageTest : public ::testing::Test {
public:
    static std::string StorePath(const std::string& child) { return "TeskCanvas/TOP/U_Store/" + child; }

protected:
    static test::TestEngine::Options Options(bool headless = true) {
        test::TestEngine::Options o;
        o.frameTime = 1.0f / 32;
        o.headless = headless;
        return o;
    }

    explicit GarageTest(bool headless = true) : te(std::make_unique<test::TestEngine>(Options(headless))) {}
    ~GarageTest() override {
        RemoteConfigManager::isOperation = 0;
        eng::Time::SetTimeScale(1);
    }

    // Start-up and the "Main" scene; before runs on the loaded save, ahead of the scene.
    bool Boot(const std::function<void(D_Player&)>& before = {}) {
        PlayerDataStore::Instance().LoadAll();
        LanguageManager::Instance().Init("US");
        if (before) {
            before(*PlayerDataStore::Instance().DPlayer);
            // Start-up reads the save again.
            PlayerDataStore::Instance().Save(SaveSectionNames::PLAYER);
        }
        bool started = false;
        DirectStart::Options o;
        o.scene = "scenes/Main";
        o.hudStandIn = false;
        o.onStarted = [&started] { started = true; };
        DirectStart::Run(o);
        if (!te->StepUntil([&] { return started; }, 900)) return false;
        return te->StepUntil([] {
            SceneMainCtrol* s = SceneMainCtrol::TryGetInstance();
            return s && s->ShownModel() && !s->IsLoading();
        }, 300);
    }

    U_Store* OpenStore() {
        UIManager::Instance().Open<U_Store>(nullptr, int(UILayer::Top));
        te->StepUntil([] {
            U_Store* s = UIManager::Instance().Get<U_Store>();
            return s && s->ItemsReady();
        }, 120);
        return UIManager::Instance().Get<U_Store>();
    }

    D_Player& Player() { return *PlayerDataStore::Instance().DPlayer; }
    static int Owned(const D_Player& p, int id) {
        return int(std::count_if(p.motos.begin(), p.motos.end(), [id](const MotosData& m) { return m.motoID == id; }));
    }
    static const MotosData* Record(const D_Player& p, int id) {
        for (const MotosData& m : p.motos)
            if (m.motoID == id) return &m;
        return nullptr;
    }

    // The stored sections, read in a new engine as a later start would read them.
    // A new engine in place of the test's (one engine at a time).
    void FreshEngine() {
        te.reset();
        te = std::make_unique<test::TestEngine>(Options());
    }

    D_Player Reopened() {
        std::map<std::string, std::string> stored;
        for (const char* key : {SaveSectionNames::COMMON, SaveSectionNames::PLAYER, SaveSectionNames::GUIDE})
            stored[key] = eng::Preferences::Current().GetString(key);
        te.reset();
        te = std::make_unique<test::TestEngine>(Options());
        for (const auto& [key, text] : stored)
            if (!text.empty()) eng::Preferences::Current().SetString(key, text);
        PlayerDataStore::Instance().LoadAll();
        return *PlayerDataStore::Instance().DPlayer;
    }

    // A tap on a store child; a miss shows the last log lines (what took the tap).
    bool Tap(const std::string& child) {
        const size_t before = te->logs().Records().size();
        eng::GameObject* target = eng::GameObject::Find(StorePath(child));
        eng::Selectable* control = target ? target->GetComponent<eng::Selectable>() : nullptr;
        const bool wasInteractable = control && control->IsInteractable();
        if (te->Click(StorePath(child))) return true;
        const auto& records = te->logs().Records();
        // A button that hides or locks itself when pressed (buy, confirm, the last upgrade)
        // reads as not interactable after its click ran.
        if (wasInteractable && records.size() > before &&
            records.back().text.find("was clicked but is not interactable") != std::string::npos)
            return true;
        std::string lines;
        for (size_t i = before; i < records.size(); ++i) lines += records[i].text + "\n";
        ADD_FAILURE() << "tap on " << child << " missed:\n" << lines;
        return false;
    }

    bool Logged(const std::string& part) const {
        for (const eng::LogRecord& r : te->logs().Records())
            if (r.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<test::TestEngine> te;
};
