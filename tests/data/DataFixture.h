#pragma once
// A headless engine (in-memory preferences) with the save store's records loaded on demand and
// the clock fixed, for the data tests.

#include "data/ControlSettings.h"
#include "data/PlayerDataStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/WallClock.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

class DataFixture : public ::testing::Test {
protected:
    DataFixture() { SetNow(kNoon); }
    ~DataFixture() override {
        eng::WallClock::ResetToSystem();
        ControlSettings::ResetToDefaults();
    }

    // 2026-12-30 12:00:00 UTC.
    static constexpr int64_t kNoon = 1798632000;
    static constexpr int64_t kDay = 86400;

    void SetNow(int64_t unixSeconds) {
        eng::WallClock::SetSource([unixSeconds] { return unixSeconds * 1000; });
    }
    eng::Preferences& prefs() { return eng::Preferences::Current(); }
    PlayerDataStore& store() { return PlayerDataStore::Instance(); }
    std::string Stored(const char* key) { return prefs().GetString(key); }
    // An empty store and no records, as on a new install.
    void Fresh() {
        prefs().DeleteAll();
        prefs().Save();
        store().DCommon.reset();
        store().DPlayer.reset();
        store().DNoviceGuide.reset();
    }

    test::TestEngine engine;
};
