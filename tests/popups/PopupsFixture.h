#pragma once
// The headless harness on the real assets with a stand-in run controller registered, frames of
// 1/32 s (exact in binary), a loaded PLAYER record and US texts. Run ends are counted from the
// controller's "Resurrection" log line and its "ShowDead_Event"; the time scale is put back.

#include "core/AssetLoader.h"
#include "core/AtlasManager.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "core/UIManager.h"
#include "data/AtlasSoConfig.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/run/GameStateData.h"
#include "support/StandInRunCtrl.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

inline test::TestEngine::Options PopupsOptions(bool headless = true) {
    test::TestEngine::Options o;
    o.frameTime = 1.0f / 32;
    o.headless = headless;
    return o;
}

// What the start-up steps load for the screens: the tables (the motorbikes among them) and the
// sprite atlases. Answers whether both loaded.
inline bool LoadConfigs(test::TestEngine& te) {
    AssetLoader::Instance().LoadAsync<CoreSoConfig>(CoreSoConfig::kAddress, [](const eng::AssetHandle<CoreSoConfig>& h) {
        M_Excel::SetCoreSoConfig(h.Shared());
    });
    AssetLoader::Instance().LoadAsync<AtlasSoConfig>(AtlasSoConfig::kAddress, [](const eng::AssetHandle<AtlasSoConfig>& h) {
        AtlasManager::Instance().atlasSoConfig = h.Shared();
    });
    return te.StepUntil([] { return AtlasManager::Instance().atlasSoConfig && M_Excel::coreSoConfig; }, 240);
}

class PopupsTest : public ::testing::Test {
protected:
    explicit PopupsTest(bool headless = true) : te(PopupsOptions(headless)) {
        PlayerDataStore::Instance().LoadAll();
        LanguageManager::Instance().Init("US");
        GameStateData::ResetRun();
        GameStateData::gameMode = GameMode::Endless;
        ctrl = te.Create("SceneGameCtrol")->AddComponent<test::StandInRunCtrl>();
        te.RecordEvent<bool>(Events::ShowDead);
        te.RecordEvent<>(Events::HandleGameOver);
        te.RecordEvent<bool, int, int>(Events::ShowPoliceTask);
    }
    ~PopupsTest() override {
        // A failure shows what the screens logged.
        if (HasFailure())
            for (const eng::LogRecord& r : te.logs().Records())
                if (r.level >= eng::LogLevel::Warning) std::printf("log %s: %s\n", r.tag.c_str(), r.text.c_str());
        eng::Time::SetTimeScale(1);
        GameStateData::ResetRun();
        GameStateData::gameMode = GameMode::Career;
    }

    // Opens a screen by name on the Top layer, as the run does, and steps until it is built and
    // its pop-in is over.
    template <class T>
    T* Open(UIArgs args = {}) {
        UIManager::Instance().Open(T::UIAddress, int(UILayer::Top), std::move(args), {}, {});
        te.StepUntil([] { return UIManager::Instance().Get<T>() != nullptr; }, 60);
        te.StepWith(1.0f / 32, 16);
        return UIManager::Instance().Get<T>();
    }

    // Taps a child by name through the UI's own pointer path.
    bool Tap(eng::Component& screen, const std::string& name) {
        eng::Transform* found = FindNamed(screen.transform(), name);
        if (!found) {
            ADD_FAILURE() << "no child " << name;
            return false;
        }
        std::string path = found->gameObject().name();
        for (eng::Transform* t = found->parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
        return te.Click(path);
    }

    static eng::Transform* FindNamed(eng::Transform& from, const std::string& name) {
        if (from.gameObject().name() == name) return &from;
        for (int i = 0; i < from.childCount(); ++i)
            if (eng::Transform* t = FindNamed(*from.GetChild(i), name)) return t;
        return nullptr;
    }

    static std::string TextOf(eng::Component& screen, const std::string& name) {
        eng::Transform* t = FindNamed(screen.transform(), name);
        eng::Text* text = t ? t->gameObject().GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    static bool Shown(eng::Component& screen, const std::string& name) {
        eng::Transform* t = FindNamed(screen.transform(), name);
        return t && t->gameObject().activeInHierarchy();
    }

    int Logged(const std::string& part) {
        int n = 0;
        for (const eng::LogRecord& r : te.logs().Records())
            if (r.text.find(part) != std::string::npos) ++n;
        return n;
    }
    // The run controller's answers to revive offers.
    int Revived() { return Logged("Resurrection true"); }
    int Declined() { return Logged("Resurrection false"); }

    test::TestEngine te;
    test::StandInRunCtrl* ctrl = nullptr;
};
