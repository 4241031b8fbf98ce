// The "levels" event: mode, id and action, and the start/end timing.

#include "PlatformFixture.h"

#include "core/Trel_GM.h"
#include "gameplay/run/GameStateData.h"
#include "platform/EventTracker.h"
#include "platform/LevelEventReporter.h"

#include "engine/time/Time.h"

using namespace Vorlix;

namespace {

class Recorder : public BaseSdk {
public:
    // The channel is registered by type and built elsewhere, so this pointer is the test's way to
    // reach the live object. It does not own it.
    static inline Recorder* last = nullptr;
    Recorder() { last = this; }
    ~Recorder() override {
        // If a newer recorder was built before this one is destroyed, last already points to the
        // newer one and must stay.
        if (last == this) last = nullptr;
    }
    void OnCreate() override {}
    void InitSdk(Action success, Action) override {
        if (success) success();
    }
    void Track(const std::string& name, const KVItems& items, EventLevel) override { sent.push_back({name, items}); }
    std::vector<std::pair<std::string, KVItems>> sent;
};

class LevelEventReporterTest : public platformtest::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        RegisterGoogleChannel<Recorder>();
        UseChannel(AppChannel::GooglePlay);
        // Comes after the registration and the channel choice, so that the recorder exists before
        // sent() dereferences last. The two assignments below reset static state that would
        // otherwise carry over from an earlier test.
        VorlixSdk::Instance();
        LevelEventReporter::levelBeginTime = 0;
        GameStateData::missionCompleted = false;
    }
    void TearDown() override {
        GameStateData::gameMode = GameMode::Career;
        GameStateData::missionCompleted = false;
        PlatformFixture::TearDown();
    }
    const std::vector<std::pair<std::string, KVItems>>& sent() { return Recorder::last->sent; }
};

TEST_F(LevelEventReporterTest, ActionsCarryTheModeInLowerCaseAndTheLevelId) {
    Trel_GM::Instance().currentLevelID = 7;
    const std::vector<std::pair<GameMode, std::string>> modes = {
        {GameMode::Career, "career"}, {GameMode::Endless, "endless"}, {GameMode::TimeTrial, "timetrial"}, {GameMode::Boss, "boss"}};
    for (const auto& [mode, name] : modes) {
        GameStateData::gameMode = mode;
        LevelEventReporter::Report("vet");
        ASSERT_FALSE(sent().empty());
        EXPECT_EQ(sent().back().first, "levels");
        // The mode is the enum name in lower case with no separator, so TimeTrial is sent as
        // "timetrial". The id is the current level, here 7.
        EXPECT_EQ(sent().back().second, (KVItems{{"mode", name}, {"id", 7}, {"action", std::string("vet")}}));
    }
}

TEST_F(LevelEventReporterTest, EndReportsTimeSinceStartAndWinTimeOnlyForACompletedMission) {
    GameStateData::gameMode = GameMode::Endless;
    // No start in this launch yet: measured from engine time 0.
    engine->StepTime(2);
    // levelBeginTime is still 0 from SetUp, so the level time equals the whole engine time. The
    // mission is not completed, hence no win_time key.
    const float sinceLaunch = static_cast<float>(eng::Time::TimeSinceStart());
    LevelEventReporter::ReportPhase(LevelPhase::end);
    EXPECT_EQ(sent().back().second,
              (KVItems{{"mode", std::string("endless")}, {"id", 0}, {"level_end", 1}, {"level_time", sinceLaunch}}));

    LevelEventReporter::ReportPhase(LevelPhase::start);
    EXPECT_EQ(sent().back().second, (KVItems{{"mode", std::string("endless")}, {"id", 0}, {"level_begin", 1}}));
    const double begin = eng::Time::TimeSinceStart();
    engine->StepTime(3);
    GameStateData::missionCompleted = true;
    LevelEventReporter::ReportPhase(LevelPhase::end);
    // Subtracts in double and narrows once, because the items are compared exactly; narrowing both
    // times first could differ in the last digits.
    const float elapsed = static_cast<float>(eng::Time::TimeSinceStart() - begin);
    EXPECT_EQ(sent().back().second, (KVItems{{"mode", std::string("endless")},
                                             {"id", 0},
                                             {"level_end", 1},
                                             {"win_time", elapsed},
                                             {"level_time", elapsed}}));

    // Other phases and plain actions keep only their own keys.
    LevelEventReporter::ReportPhase(LevelPhase::resurrection);
    // The mission still counts as completed here, yet this phase adds neither win_time nor
    // level_time.
    EXPECT_EQ(sent().back().second, (KVItems{{"mode", std::string("endless")}, {"id", 0}}));
    const size_t count = sent().size();
    // A network event sent through the tracker must not reach the channel, so the count stays as
    // it was.
    EventTracker::Track(EventTracker::network, "network_fail");
    EXPECT_EQ(sent().size(), count);
}

}  // namespace
