/*
 * Gives each menu test an engine with tables, language and save loaded, and helpers to open,
 * inspect and click screens. The constructor fixes the clock and calls Boot, and the destructor
 * calls Shutdown and deletes the save file. Reopen runs the same two in the middle of a test, so
 * values read afterwards have been through the file. Static switches live longer than the engine,
 * which is why Boot and Shutdown set them explicitly.
 */
#pragma once
// The headless harness on the real assets for the menu screens: the tuning constants and core
// tables loaded as start-up loads them, a preferences file that outlives the engine (so a flow's
// save can be read back in a fresh engine), a fixed wall clock, and the switches the screens read
// put back after each test.

#include "core/LanguageManager.h"
#include "core/LoadAtlasConfigStep.h"
#include "core/LoadCoreConfigStep.h"
#include "core/ProcessQueue.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/ControlSettings.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "gameplay/run/GameStateData.h"
#include "platform/VorlixSdk.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// 2026-12-30 12:00 UTC, in a zone without daylight saving.
inline constexpr int64_t kMenusNowMs = 1798632000000;

inline test::TestEngine::Options MenusOptions(bool headless = true) {
    test::TestEngine::Options o;
    // 1/32 has an exact binary form, so frame times add up without rounding: half a second is
    // exactly 16 frames.
    o.frameTime = 1.0f / 32;
    o.headless = headless;
    return o;
}

class MenusTest : public ::testing::Test {
protected:
    // The test's name and the process id go into the file name, so test processes running side by
    // side don't share a save. A file left by an earlier run is removed before Boot opens it.
    explicit MenusTest(bool headless = true) : headless(headless) {
        prefsFile = std::filesystem::temp_directory_path() /
                    ("menus_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                     std::to_string(::getpid()) + ".sqlite");
        std::filesystem::remove(prefsFile);
        eng::WallClock::SetZone(0);
        eng::WallClock::SetSource([] { return kMenusNowMs; });
        Boot();
    }
    // The file is closed by Shutdown before it is removed. SQLite may leave -wal and -shm files
    // beside it; removing one that isn't there is no error.
    ~MenusTest() override {
        Shutdown();
        eng::WallClock::ResetToSystem();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile.string() + suffix);
    }

    // A fresh engine on the same preferences file, the save loaded again.
    void Reopen() {
        // Screen pointers taken before this belong to the engine destroyed here and must be
        // fetched again.
        Shutdown();
        Boot();
    }

    // Goes through the store on each call, so it gives the data of the latest load.
    D_Player& player() { return *PlayerDataStore::Instance().DPlayer; }
    D_Common& common() { return *PlayerDataStore::Instance().DCommon; }
    RemoteConfigData& remote() { return RemoteConfigManager::Instance().configs; }

    bool Logged(const std::string& part) {
        for (const eng::LogRecord& r : te->logs().Records())
            if (r.text.find(part) != std::string::npos) return true;
        return false;
    }

    template <class T>
    T* Open(UILayer layer, UIArgs args = {}) {
        UIManager::Instance().Open(ComponentExtensions::GetUIAddress<T>(), int(layer), std::move(args), {}, {});
        // The screen may take some frames to appear. If it doesn't within the limit the result is
        // null, which tests assert on.
        te->StepUntil([] { return UIManager::Instance().Get<T>() != nullptr; }, 60);
        return UIManager::Instance().Get<T>();
    }

    eng::GameObject* Child(BaseUI& screen, const std::string& path) {
        eng::Transform* t = screen.transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    bool Active(BaseUI& screen, const std::string& path) {
        eng::GameObject* g = Child(screen, path);
        // A mistyped path fails the test here instead of passing as "not active".
        EXPECT_NE(g, nullptr) << path;
        return g && g->activeInHierarchy();
    }
    // Clicks a screen's child by its path under the screen.
    bool Click(BaseUI& screen, const std::string& layer, const std::string& path) {
        // The layer is the canvas node's name, so UILayer::Bot goes with "BOTTOM" and UILayer::Top
        // with "TOP".
        return te->Click("TeskCanvas/" + layer + "/" + screen.gameObject().name() + "/" + path);
    }

    std::unique_ptr<test::TestEngine> te;
    std::filesystem::path prefsFile;

private:
    // A separate void method because gtest's ASSERT macros can't be used in a constructor. A fatal
    // failure here keeps the test body from running.
    void Boot() {
        te = std::make_unique<test::TestEngine>(MenusOptions(headless));
        prefs = eng::Preferences::Open(prefsFile);
        ASSERT_NE(prefs, nullptr);
        // Must come before the loads below, which read the save through the current preferences.
        eng::Preferences::SetCurrent(prefs.get());
        PlayerDataStore::Instance().LoadAll();
        LanguageManager::Instance().Init("US");
        // The settings are static: without the reset, a value missing from the file would keep
        // what the last test set.
        ControlSettings::ResetToDefaults();
        ControlSettings::Load();
        RemoteConfigManager::yk_loading = false;
        bool loaded = false;
        M_Excel::InitComConstant([&loaded] {
            auto queue = std::make_shared<ProcessQueue>();
            queue->Enqueue(std::make_shared<LoadCoreConfigStep>());
            queue->Enqueue(std::make_shared<LoadAtlasConfigStep>());
            queue->Run([&loaded, queue] { loaded = true; });
        });
        ASSERT_TRUE(te->StepUntil([&] { return loaded; }, 300));
        GameStateData::currentSelectMode = -1;
    }
    void Shutdown() {
        // The engine goes first, while the preferences are still there for its teardown. The
        // current pointer is cleared before the object it points to is freed.
        te.reset();
        eng::Preferences::SetCurrent(nullptr);
        prefs.reset();
        eng::Time::SetTimeScale(1);
        Vorlix::VorlixSdk::LOG_MODE = false;
        Trel_GM::firstMain = false;
        GameStateData::currentSelectMode = -1;
    }

    bool headless;
    std::unique_ptr<eng::Preferences> prefs;
};
