#pragma once
// The headless harness on the real assets with the loading screens registered, frames of
// 1/32 s (one 0.02 s progress step per frame, every time exact in binary), a loaded COMMON
// record and the switches the screens read put back after each test.

#include "core/AssetLoader.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "core/UIManager.h"
#include "data/ControlSettings.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

inline test::TestEngine::Options ScreensOptions(bool headless = true) {
    test::TestEngine::Options o;
    o.frameTime = 1.0f / 32;
    o.headless = headless;
    return o;
}

// Opens screen T on a layer and steps until it is built; null when it never is.
template <class T>
T* OpenScreen(test::TestEngine& te, UILayer layer) {
    UIManager::Instance().Open<T>(nullptr, int(layer));
    te.StepUntil([] { return UIManager::Instance().Get<T>() != nullptr; }, 60);
    return UIManager::Instance().Get<T>();
}

class ScreensTest : public ::testing::Test {
protected:
    explicit ScreensTest(bool headless = true) : te(ScreensOptions(headless)) {
        PlayerDataStore::Instance().LoadAll();
        LanguageManager::Instance().Init("US");
        ControlSettings::ResetToDefaults();
        RemoteConfigManager::yk_loading = false;
    }
    ~ScreensTest() override {
        RemoteConfigManager::yk_loading = false;
        ControlSettings::ResetToDefaults();
        eng::Time::SetTimeScale(1);
    }

    bool Logged(const std::string& part) {
        for (const eng::LogRecord& r : te.logs().Records())
            if (r.text.find(part) != std::string::npos) return true;
        return false;
    }

    test::TestEngine te;
};
