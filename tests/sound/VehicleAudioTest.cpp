// The engine sound: throttle and release levels, the level step, tunnels, full-power pulses, the
// stereo field and the sound switch.

#include "core/AudioManager.h"
#include "data/ControlSettings.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/input/PlayerInputSys.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/road/M_G_Road.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "gameplay/sound/VehicleAudio.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A live run for the sound to follow: SceneGameCtrol and the input exist, while the disabled
// MotorMover only holds the speed a test writes into curSpeed. The sound switch, control settings
// and game state are statics that outlive a test, so the destructor puts them back for the next
// one.
class VehicleAudioTest : public ::testing::Test {
protected:
    VehicleAudioTest() {
        GameStateData::gameState = GameState::Running;
        ControlSettings::ResetToDefaults();
        ControlSettings::SetThrottleType(ThrottleType::Manual);
        // Comes before VehicleAudio. In the showcase test at the end, which creates no
        // SceneGameCtrol, engineSource stays null and minVol_1 is 0.5 instead of 0.65.
        te.Create("SceneGameCtrol")->AddComponent<SceneGameCtrol>();
        input = te.Create("PlayerInputSys")->AddComponent<PlayerInputSys>();
        input->desktopKeys = false;
        eng::GameObject* bike = te.Create("bike");
        mover = bike->AddComponent<MotorMover>();
        mover->SetEnabled(false);
        mover->curSpeed = 40;  // 100 km/h
        audio = bike->AddComponent<VehicleAudio>();
        engine = audio->engineSource.Get();
    }
    ~VehicleAudioTest() override {
        AudioManager::sound_on = 1;
        ControlSettings::ResetToDefaults();
        GameStateData::gameState = GameState::Running;
    }
    float volume() const { return engine->volume(); }

    test::TestEngine te;
    PlayerInputSys* input = nullptr;
    MotorMover* mover = nullptr;
    VehicleAudio* audio = nullptr;
    eng::AudioSource* engine = nullptr;
};

TEST_F(VehicleAudioTest, ThrottleRaisesAndReleaseLowersAtMostPointFifteenPerSecond) {
    ASSERT_NE(engine, nullptr);
    EXPECT_FLOAT_EQ(audio->minVol_1, 0.65f);
    EXPECT_FLOAT_EQ(audio->maxVol_2, 0.9f);
    EXPECT_FLOAT_EQ(volume(), 0.65f);
    EXPECT_FLOAT_EQ(engine->pitch(), 0.65f);
    EXPECT_TRUE(engine->loop());
    EXPECT_EQ(audio->hornSource.Get()->isPlaying(), false) << "only SetHorn plays the horn";

    input->PressThrottleKey();
    // Half a second at 0.15 per second is 0.075. The tolerance allows a few frames of 0.15 / 60 =
    // 0.0025 each.
    te.StepTime(0.5f);
    EXPECT_NEAR(volume(), 0.65f + 0.075f, 0.01f);
    EXPECT_FLOAT_EQ(engine->pitch(), volume()) << "pitch and volume move as one";
    // The whole climb from 0.65 to 0.8 needs one second, so this leaves time to show that it stops
    // there, short of maxVol_2.
    te.StepTime(2.0f);
    EXPECT_NEAR(volume(), 0.8f, 1e-4f) << "level 0 throttle volume";

    input->ReleaseThrottleKey();
    float last = volume();
    float steepest = 0;
    for (int i = 0; i < 90; ++i) {
        te.Step();
        // The drop of one frame times 60 frames is the fall per second. The 90 frames last 1.5 s,
        // longer than the one second that 0.15 takes at the highest rate.
        steepest = std::max(steepest, (last - volume()) * 60);
        last = volume();
    }
    EXPECT_LE(steepest, 0.15f + 1e-3f);
    EXPECT_NEAR(volume(), 0.65f, 1e-4f);
}

TEST_F(VehicleAudioTest, ASpeedGainStepsTheLevelUpAndFullPowerPulses) {
    input->PressThrottleKey();
    te.StepTime(1.0f);
    mover->curSpeed = 60;  // +50 km/h
    te.Step();
    EXPECT_EQ(audio->level, 1);
    EXPECT_TRUE(audio->wobbleActive);
    // The rise, one wobble cycle, then the level 1 throttle volume.
    te.StepTime(6.0f);
    EXPECT_FALSE(audio->wobbleActive);
    EXPECT_NEAR(volume(), 0.9f, 1e-4f);

    mover->curSpeed = 80;  // another gain: already at the top level
    te.Step();
    EXPECT_EQ(audio->level, 1);

    // Within 7 to 15 s at full power a dip takes the level to 0.85 of it, and it climbs back.
    float lowest = 1;
    // 17 s outlasts the longest wait of 15 s and leaves 2 s for the dip itself, whose bottom is
    // 0.9 * 0.85 = 0.765.
    for (int i = 0; i < 60 * 17; ++i) {
        te.Step();
        lowest = std::min(lowest, volume());
    }
    EXPECT_NEAR(lowest, 0.9f * 0.85f, 0.01f);
    EXPECT_GE(audio->pulseRounds, 1);

    ASSERT_NE(engine, nullptr);
    audio->ResetVolume();
    EXPECT_EQ(audio->level, 0);
    EXPECT_FLOAT_EQ(volume(), 0.65f);
    // The reference speed becomes the current 80 * 2.5 = 200 km/h, not zero.
    EXPECT_FLOAT_EQ(audio->lastSpeed, mover->GetSpeedKmh());
}

TEST_F(VehicleAudioTest, InATunnelTheLevelSettlesBelowItsEntryButNotUnder055) {
    M_G_Road* road = te.Create("M_G_Road")->AddComponent<M_G_Road>();
    struct Case {
        bool throttle;
        float settles;
    };
    // With throttle the entry volume is 0.8 and settles 0.15 lower, at 0.65. Without it the entry
    // is 0.65, and 0.15 less would be 0.5, so the floor of 0.55 decides.
    const Case cases[] = {{true, 0.8f - 0.15f}, {false, 0.55f}};
    for (const Case& c : cases) {
        road->isMotorInTunnel = false;
        if (c.throttle) {
            input->PressThrottleKey();
        } else {
            input->ReleaseThrottleKey();
        }
        // Both cases share one engine, so time in the open brings the volume back to 0.8 or 0.65
        // before the tunnel is entered.
        te.StepTime(3.0f);
        audio->OnEnterTunnel();
        road->isMotorInTunnel = true;
        te.StepTime(8.0f);
        EXPECT_NEAR(volume(), c.settles, 0.01f) << c.throttle;
    }
}

TEST_F(VehicleAudioTest, SteeringMovesTheSoundIntoTheStereoField) {
    EXPECT_FLOAT_EQ(engine->spatialBlend(), 0.1f);
    ControlSettings::SetSteeringType(SteeringType::Buttons);
    input->PressRight();
    te.StepTime(1.0f);
    EXPECT_NEAR(engine->spatialBlend(), 0.6f, 1e-3f);
    input->ReleaseRight();
    te.StepTime(2.0f);
    // The blend comes to rest at 0, not at the 0.1 it started with.
    EXPECT_NEAR(engine->spatialBlend(), 0.0f, 1e-3f);
}

TEST_F(VehicleAudioTest, WithTheSoundSwitchOffNothingChanges) {
    AudioManager::sound_on = 0;
    audio->SetEngineOn(true);
    EXPECT_FALSE(engine->isPlaying());
    input->PressThrottleKey();
    te.StepTime(1.0f);
    // With the sound on, a second of throttle would have brought this to 0.8.
    EXPECT_FLOAT_EQ(volume(), 0.65f);

    AudioManager::sound_on = 1;
    audio->SetEngineOn(true);
    EXPECT_TRUE(engine->isPlaying() || !engine->clip()) << "plays when it has a clip";
    // A finished run or a crashed rider hold the sound where it is.
    const float held = volume();
    // The throttle is still pressed from above, so without the crash the volume would climb during
    // the next second.
    mover->isCrashed = true;
    te.StepTime(1.0f);
    EXPECT_FLOAT_EQ(volume(), held);
}

// The showcase shows the bike template outside a run: no sources, no changes.
TEST(VehicleAudioShowcase, OutsideARunTheTemplateStaysSilent) {
    // Not built on the fixture, because that would create the SceneGameCtrol of a run.
    test::TestEngine te;
    eng::GameObject* bike = te.Create("bike");
    bike->AddComponent<MotorMover>()->SetEnabled(false);
    VehicleAudio* audio = bike->AddComponent<VehicleAudio>();
    te.StepTime(0.5f);
    EXPECT_EQ(audio->engineSource.Get(), nullptr);
    EXPECT_FLOAT_EQ(audio->minVol_1, 0.5f);
}

}  // namespace
