// Pause and settings: the view of the switches, what each switch stores, and the delayed
// interstitial on real time at time scale 0.

#include "MenusFixture.h"

#include "core/AudioManager.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "engine/app/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/M_Sdk.h"
#include "screens/U_Pause.h"
#include "screens/U_Setting.h"

namespace {

// Works the pause and settings screens, which share their switches, and checks both the view and
// the stored values. State goes in through the static settings or by clicking; it is read back
// from child objects found by path, from recorded events, or after Reopen from the save file. Time
// matters in several tests: the pause screen opens at time scale 0, yet its tweens and the
// interstitial's delay must still move on. Tests therefore step time by set amounts and look
// before and after a limit.
constexpr eng::Color kRed(0xF1 / 255.f, 0x2B / 255.f, 0x30 / 255.f, 1.f);

class PauseSettingTest : public MenusTest {
protected:
    // Follows the found child without a null check, so the path must exist on the screen; the same
    // goes for TextColour.
    float X(BaseUI& s, const std::string& path) {
        return dynamic_cast<eng::RectTransform&>(*s.transform().Find(path)).anchoredPosition().x;
    }
    eng::Color TextColour(BaseUI& s, const std::string& path) {
        return s.transform().Find(path)->gameObject().GetComponent<eng::Text>()->color();
    }
    // Uses a preference key as the trace of a request. The key stays once written, so it has to be
    // deleted before a second request can be told from the first.
    bool InterstitialAsked() { return eng::Preferences::Current().HasKey(M_Sdk::kFirstIntersReportKey); }
};

TEST_F(PauseSettingTest, ViewFollowsTheSwitches) {
    struct Case {
        SteeringType steering;
        bool mirrored, picked;
        int music, sound;
        bool nChosen, gChosen, leftDot, rightDot;
    } cases[] = {
        {SteeringType::Buttons, false, false, 1, 0, true, false, false, true},
        {SteeringType::Tilt, true, false, 0, 1, false, true, true, false},
        {SteeringType::Handlebar, false, false, 1, 1, false, false, true, true},
        {SteeringType::Handlebar, true, true, 0, 0, false, false, false, false},
    };
    U_Pause* pause = Open<U_Pause>(UILayer::Bot);
    ASSERT_NE(pause, nullptr);
    const std::string r = "root/";
    // The dots mark the steering choices not in use, until the player has picked one. Buttons puts
    // the dot on the tilt side, Tilt on the button side, and Handlebar, which is neither, on both.
    // The last row has the pick made and shows none.
    for (const Case& c : cases) {
        // Packs the row into one number for the failure text: steering value times ten, plus one
        // when mirrored.
        SCOPED_TRACE(int(c.steering) * 10 + c.mirrored);
        ControlSettings::SetSteeringType(c.steering);
        ControlSettings::SetInvertControls(c.mirrored);
        common().controlRedDot = c.picked;
        AudioManager::music_on = c.music;
        AudioManager::sound_on = c.sound;
        // The lines above change static values behind the open screen's back, so it has to be told
        // to read them again.
        pause->RefreshView();
        EXPECT_EQ(Active(*pause, r + "musicBtn/on"), c.music == 1);
        EXPECT_EQ(Active(*pause, r + "musicBtn/off"), c.music != 1);
        EXPECT_EQ(Active(*pause, r + "soundBtn/on"), c.sound == 1);
        EXPECT_EQ(Active(*pause, r + "reverseBtn/on"), c.mirrored);
        EXPECT_EQ(Active(*pause, r + "reverseBtn/off"), !c.mirrored);
        EXPECT_EQ(Active(*pause, r + "nModeBtn/kuang"), c.nChosen);
        EXPECT_EQ(Active(*pause, r + "gModeBtn/kuang"), c.gChosen);
        EXPECT_EQ(TextColour(*pause, r + "nModeBtn/settxt_1"), c.nChosen ? kRed : eng::Color::Black());
        EXPECT_EQ(TextColour(*pause, r + "gModeBtn/settxt_2"), c.gChosen ? kRed : eng::Color::Black());
        EXPECT_EQ(Active(*pause, r + "nModeBtn/leftRedDot"), c.leftDot);
        EXPECT_EQ(Active(*pause, r + "gModeBtn/rightRedDot"), c.rightDot);
        // Mirroring swaps the two sides: jj goes from -80 to 80 and kk from 80 to -80.
        EXPECT_FLOAT_EQ(X(*pause, r + "nModeBtn/jj"), c.mirrored ? 80.f : -80.f);
        EXPECT_FLOAT_EQ(X(*pause, r + "nModeBtn/kk"), c.mirrored ? -80.f : 80.f);
    }
}

TEST_F(PauseSettingTest, SwitchesStoreAndReport) {
    ControlSettings::SetSteeringType(SteeringType::Buttons);
    ControlSettings::SetInvertControls(false);
    AudioManager::music_on = 1;
    AudioManager::sound_on = 1;
    common().controlRedDot = false;
    // Recording starts before the first click, so the counts below run from zero.
    te->RecordEvent<>(Events::OnGameCtrl);
    U_Setting* setting = Open<U_Setting>(UILayer::Bot);
    ASSERT_NE(setting, nullptr);
    const std::string layer = "BOTTOM";
    // Buttons again: the dot flag stays, the choice is still reported and broadcast.
    ASSERT_TRUE(Click(*setting, layer, "root/nModeBtn"));
    // The flag means the player has changed the steering. Choosing the type already in use doesn't
    // count.
    EXPECT_FALSE(common().controlRedDot);
    EXPECT_EQ(te->events().size(), 1u);
    ASSERT_TRUE(Click(*setting, layer, "root/gModeBtn"));
    EXPECT_TRUE(common().controlRedDot);
    EXPECT_EQ(ControlSettings::steeringType(), SteeringType::Tilt);
    ASSERT_TRUE(Click(*setting, layer, "root/reverseBtn"));
    EXPECT_TRUE(ControlSettings::invertControls());
    // One event each for the two steering clicks and the mirror click.
    EXPECT_EQ(te->events().size(), 3u);
    ASSERT_TRUE(Click(*setting, layer, "root/musicBtn"));
    ASSERT_TRUE(Click(*setting, layer, "root/soundBtn"));
    EXPECT_EQ(AudioManager::music_on, 0);
    EXPECT_EQ(AudioManager::sound_on, 0);
    EXPECT_TRUE(Active(*setting, "root/musicBtn/off"));
    ASSERT_TRUE(Click(*setting, layer, "root/closeBtn"));
    te->StepTime(0.5f);
    EXPECT_EQ(UIManager::Instance().Get<U_Setting>(), nullptr);

    // Boot sets the control settings back to defaults before it loads, so the tilt and mirror
    // values found below come from the file.
    Reopen();
    EXPECT_EQ(ControlSettings::steeringType(), SteeringType::Tilt);
    EXPECT_TRUE(ControlSettings::invertControls());
    EXPECT_EQ(AudioManager::music_on, 0);
    EXPECT_EQ(AudioManager::sound_on, 0);
}

TEST_F(PauseSettingTest, DelayedInterstitialRunsOnRealTimeAndDiesWithTheScreen) {
    // One second of delay. At 0.4 s the click blocker is still up, at 0.6 s it is gone with
    // nothing asked for yet, and by 1.1 s the interstitial has been asked for.
    remote().rc_inters_delay = 1.0f;
    // With scaled time standing still, a delay counted in game time would never end.
    eng::Time::SetTimeScale(0);
    U_Pause* pause = Open<U_Pause>(UILayer::Bot);
    ASSERT_NE(pause, nullptr);
    pause->ShowInterstitialDelayed();
    EXPECT_TRUE(pause->inter_DisableClick->activeSelf());
    te->StepTime(0.4f);
    EXPECT_TRUE(pause->inter_DisableClick->activeSelf());
    te->StepTime(0.2f);
    EXPECT_FALSE(pause->inter_DisableClick->activeSelf());
    EXPECT_FALSE(InterstitialAsked());
    te->StepTime(0.5f);
    EXPECT_TRUE(InterstitialAsked());
    // Clears the trace, so the checks below see new requests and not this one.
    eng::Preferences::Current().DeleteKey(M_Sdk::kFirstIntersReportKey);

    // Closed before the delay ends: nothing more happens.
    U_Setting* setting = Open<U_Setting>(UILayer::Bot);
    ASSERT_NE(setting, nullptr);
    setting->ShowInterstitialDelayed();
    te->StepTime(0.3f);
    UIManager::Instance().Close<U_Setting>(true);
    // Steps well past the one-second delay, so a timer that outlived the screen would have fired.
    te->StepTime(2.0f);
    EXPECT_FALSE(InterstitialAsked());

    // No delay: the blocker goes and the interstitial is asked for at once.
    remote().rc_inters_delay = 0;
    setting = Open<U_Setting>(UILayer::Bot);
    ASSERT_NE(setting, nullptr);
    setting->ShowInterstitialDelayed();
    // Checked without a step in between: with a delay of 0 both things happen inside the call.
    EXPECT_FALSE(setting->inter_DisableClick->activeSelf());
    EXPECT_TRUE(InterstitialAsked());
}

TEST_F(PauseSettingTest, ResumeRunsTheOpenArgumentOnce) {
    common().controlRedDot = false;
    te->RecordEvent<>(Events::OnGameCtrl);
    int resumed = 0;
    // The lambda is wrapped in std::function by hand because std::any keeps the exact type it is
    // given, and a bare lambda would be stored under its own closure type.
    U_Pause* pause = Open<U_Pause>(UILayer::Bot, {std::any(std::function<void()>([&resumed] { ++resumed; }))});
    ASSERT_NE(pause, nullptr);
    te->StepTime(0.4f);
    ASSERT_TRUE(Click(*pause, "BOTTOM", "root/resumeBtn"));
    EXPECT_EQ(resumed, 1);
    // Resuming counts as having seen the steering choice, so the dots stay away the next time.
    EXPECT_TRUE(common().controlRedDot);
    EXPECT_EQ(te->events().size(), 1u);
    te->StepTime(0.5f);
    EXPECT_EQ(UIManager::Instance().Get<U_Pause>(), nullptr);

    // Without an action, resume only closes.
    pause = Open<U_Pause>(UILayer::Bot);
    ASSERT_NE(pause, nullptr);
    te->StepTime(0.4f);
    ASSERT_TRUE(Click(*pause, "BOTTOM", "root/resumeBtn"));
    te->StepTime(0.5f);
    // Still 1 from the first half: the earlier action isn't kept for a screen opened without one.
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(UIManager::Instance().Get<U_Pause>(), nullptr);
}

TEST_F(PauseSettingTest, HomeAndRestartLeaveThroughTheLoadingScreen) {
    Trel_GM& gm = Trel_GM::Instance();
    te->scenes().DontDestroyOnLoad(&gm.gameObject());  // as start-up keeps it
    // The number is the scene code to arrive at, 2 for home and 3 for a restart.
    const std::pair<const char*, int> cases[] = {{"root/homeBtn", 2}, {"root/resetBtn", 3}};
    for (auto [button, code] : cases) {
        SCOPED_TRACE(button);
        te->RecordEvent<>(Events::ResetGame);
        // Empties the record, so the check for ResetGame sees this case's events alone.
        te->ClearEvents();
        GameStateData::ingameState.clear();
        // Set to 0 for each case, so that finding 1 after the click shows the button itself set
        // time running.
        eng::Time::SetTimeScale(0);
        U_Pause* pause = Open<U_Pause>(UILayer::Bot);
        ASSERT_NE(pause, nullptr);
        te->StepTime(0.4f);
        ASSERT_TRUE(Click(*pause, "BOTTOM", button));
        // Checked before another step, so the scale must be back as part of the click.
        EXPECT_EQ(eng::Time::TimeScale(), 1.f);
        EXPECT_TRUE(te->StepUntil([&] { return gm.SceneCode() == code; }, 120));
        te->StepTime(0.5f);
        EXPECT_EQ(UIManager::Instance().Get<U_Pause>(), nullptr);
        EXPECT_TRUE(UIManager::Instance().IsRegistered("U_Loading"));
        EXPECT_EQ(GameStateData::ingameState, code == 3 ? "way_pause" : "");
        // A restart must send ResetGame and going home must not.
        EXPECT_EQ(te->events().empty(), code != 3);
        // Closed by hand, or the next case would find this one's loading screen registered.
        UIManager::Instance().Close("U_Loading", true);
        te->Step(2);
    }
}

TEST_F(PauseSettingTest, ResolutionSliderMapsToARenderScale) {
    U_Setting* setting = Open<U_Setting>(UILayer::Bot);
    ASSERT_NE(setting, nullptr);
    // The slider belongs to the log mode, which the fixture leaves off.
    EXPECT_FALSE(setting->debug_slider->gameObject().activeSelf());
    // The scale runs straight from 0.5 at 1 to 1.0 at 6, so 3.5 lies halfway at 0.75. The values 0
    // and 9 lie outside that range and are held at its ends.
    const std::pair<float, float> cases[] = {{0, 0.5f}, {1, 0.5f}, {3.5f, 0.75f}, {6, 1.0f}, {9, 1.0f}};
    for (auto [value, scale] : cases) {
        setting->OnValueChangedSlider(value);
        EXPECT_FLOAT_EQ(eng::Screen::renderScale(), scale) << value;
    }
    setting->OnValueChangedSlider(1);
    // Slider value 1 means scale 0.5, so the log line has to carry half the native width, 640 for
    // a width of 1280.
    EXPECT_TRUE(Logged("在真机/Build中 - 分辨率完全生效" + std::to_string(setting->nativeResolution.width / 2)));
    // Undone here because the fixture's Shutdown doesn't touch the render scale.
    eng::Screen::SetRenderScale(1);
}

}  // namespace
