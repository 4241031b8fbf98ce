#pragma once
// The headless harness (engine modules and the game's components registered) with the test
// screens, their templates of tests/assets searched after assets/, and frames of 0.125 s (every
// time in these tests is exact in binary). Global switches touched by a test are put back.

#include "core/AudioManager.h"
#include "core/BaseUI.h"
#include "core/LanguageManager.h"
#include "core/RegisterCoreUi.h"
#include "core/Vibration.h"
#include "engine/system/SystemInfo.h"
#include "engine/time/Time.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

// Screens that record what reaches their hooks.
class RecordingScreen : public BaseUI {
public:
    std::vector<UIArgs> opens;
    std::vector<std::string> hooks;

    void Open(const UIArgs& args) override {
        BaseUI::Open(args);
        opens.push_back(args);
    }
    using BaseUI::GetControl;

protected:
    void OnButtonClick(const std::string& name) override { hooks.push_back("click " + name); }
    void OnToggleChanged(const std::string& name, bool isOn) override {
        hooks.push_back("toggle " + name + (isOn ? " on" : " off"));
    }
};

class U_TestPop : public RecordingScreen {
public:
    static constexpr const char* UIAddress = "U_TestPop";
};
class U_TestSlide : public RecordingScreen {
public:
    static constexpr const char* UIAddress = "U_TestSlide";
};
class U_TestPlain : public RecordingScreen {
public:
    static constexpr const char* UIAddress = "U_TestPlain";
};
class U_TestFade : public RecordingScreen {
public:
    static constexpr const char* UIAddress = "U_TestFade";
};
// Its template names an unknown component, so it never builds.
class U_Broken : public RecordingScreen {
public:
    static constexpr const char* UIAddress = "U_Broken";
};
// No template at all.
class U_Missing : public RecordingScreen {
public:
    static constexpr const char* UIAddress = "U_Missing";
};

inline test::TestEngine::Options CoreUiOptions() {
    test::TestEngine::Options o;
    o.frameTime = 0.125f;
    o.extraAssetRoots = {std::filesystem::path(LANESPLIT_ASSET_DIR).parent_path() / "tests" / "assets"};
    return o;
}

class CoreUiTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    CoreUiTest() {
        eng::ComponentRegistry& r = te.engine().Registry();
        RegisterScreen<U_TestPop>(r);
        RegisterScreen<U_TestSlide>(r);
        RegisterScreen<U_TestPlain>(r);
        RegisterScreen<U_TestFade>(r);
        RegisterScreen<U_Broken>(r);
        RegisterScreen<U_Missing>(r);
    }
    ~CoreUiTest() override {
        eng::Time::SetTimeScale(1);
        AudioManager::music_on = AudioManager::sound_on = AudioManager::vibrate_on = 1;
        LanguageManager::atlasTag = "us";
        LanguageManager::deviceCountrySource = nullptr;
        Vibration::SetBridge({});
        eng::SystemInfo::ResetToSystem();
    }

    test::TestEngine te{CoreUiOptions()};
};
