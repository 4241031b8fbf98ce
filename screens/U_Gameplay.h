#pragma once
// The in-run HUD, open for the whole run: speed, distance, timer, score, mission progress, the
// three sliding side bars (opposite lane, high speed, combo), the touch controls laid out by the
// control settings, the pause and auto-ride buttons, and the time-trial (police) and boss panels.
// It learns everything from run events on the bus and calls the run controller back to pause,
// toggle auto-ride and end a run. Over time it runs the countdown, the mission intro, the crash
// flow (respawn, revive offer or game over), the thunder flash, floating texts and tips.
//
// The controls are looked up by name once, when the screen is created; a missing child is logged
// once and its display skipped. Screens of other pieces (pause, revive offer, popups) are opened
// by name; one that cannot open counts as closed.

#include "core/BaseUI.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "gameplay/run/RunSeams.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace eng

class ObjectsPool;
class PoliceRoleTips_SO;
struct ScorePopupInfo;

// Where a side panel is.
enum class SideBarState { Inside = 0, Outside = 1, Moving = 2 };

class U_Gameplay : public BaseUI, public IHudGameOver {
public:
    static constexpr const char* UIAddress = "U_Gameplay";

    // Template fields (set by the template, never by code).
    std::vector<eng::Ref<eng::RectTransform>> qiziItems;
    eng::Ref<eng::RectTransform> missionFinishLine;
    eng::Ref<eng::Image> wheelieProgress_left;
    eng::Ref<eng::Image> wheelieProgress_right;
    eng::Ref<eng::RectTransform> bar1, bar2, bar3;
    eng::Ref<eng::RectTransform> reverseBar, highBar, comboBar;
    eng::Ref<eng::RectTransform> coinBar, scoreBar, scoreBar1;
    eng::Ref<eng::Image> imgThunder;
    eng::Ref<eng::GameObject> redDot;
    eng::Ref<eng::Slider> bossHpBar;
    eng::Ref<eng::Text> bossHpText;
    eng::Ref<eng::Text> bossRemainTime;
    eng::Ref<eng::RectTransform> playerHpFlagRoot;
    eng::Ref<ObjectsPool> scoretxt_pools;
    eng::Ref<eng::RectTransform> bottomLeftGroup, bottomRightGroup;
    eng::Ref<eng::RectTransform> roleTips;
    std::shared_ptr<PoliceRoleTips_SO> policeRoleTips_SO;
    eng::Ref<eng::CanvasGroup> police_taotuo_Tip;
    eng::Ref<eng::Image> scanProgress;
    eng::Ref<eng::GameObject> scanProgress_Bar;
    eng::Ref<eng::RectTransform> obsTips;
    eng::Color topColor_to{1, 0.2f, 0.2f, 1};
    eng::Color bottomColor_to{0.6f, 0, 0, 1};

    // A game-over event may start the crash flow (set again by the run controller's revive).
    bool isGameOverAvailable = true;

    static constexpr float kCheckpointSpanStart = -220;
    static constexpr float kCheckpointSpanEnd = 250;
    static constexpr float kSideBarOut = -600;
    static constexpr float kSideBarTime = 0.2f;
    static inline const eng::Color kStaticOrange{0.8627451f, 0.5490196f, 0, 1};

    U_Gameplay();
    ~U_Gameplay() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Open(const UIArgs& args) override;
    // The HUD always goes with its run: every close destroys it.
    void Close(bool destroy) override;

    // Shows "pauseBtn" (hidden at open for test group 2 until the time-trial guide popup is seen).
    void ShowPauseButton();
    // Guide step Step3 on the throttle (also handed to U_Pause as its close action).
    void ShowGuideStep3();
    // The police escape is over: the run controller registers it.
    void FinishPoliceEscape();
    // The thunder flash of a thunderstorm.
    void PlayThunderFlash();

    // IHudGameOver.
    void SetGameOverAvailable(bool available) override { isGameOverAvailable = available; }

    // --- read by tests ---
    SideBarState SideState(int bar) const { return sideStates[size_t(bar)]; }
    bool TimerWarningOn() const { return timerWarning; }
    bool CrashFlowRunning() const { return crashFlowRunning; }
    int PendingCrashCount() const { return pendingCrash; }
    bool TipShowing() const { return tipShowing; }
    size_t TipQueueSize() const { return tipQueue.size(); }

    // --- event handlers ---
    void OnMotoCurrentSpeed(float speed);
    void OnMotoDistanceTraveled(float distance);
    void OnMotoWheelieSlider(float value);
    void OnResetGame();
    void OnGameTimerCount(float seconds);
    void OnGameScore(const std::string& score);
    void OnShowDead(bool dead);
    void OnGameReadyCompleted(bool resume);
    void OnAddScore(const ScorePopupInfo& info);
    void OnAddCoin(const ScorePopupInfo& info);
    void OnShowPoliceProgress(bool show, bool guide);
    void OnUpdateBikeGameDistanceData(float distance, float lengthKm);
    void OnUpdatePoliceGameDistanceData(float q);
    void OnOppositeLaneTimer(bool on);
    void OnGameDistanceFlag(int index);
    void OnUpdateBossHpBar(int hp, int max);
    void OnUpdatePlayerHpBar(int n);
    void OnWayHighTimer(bool on);
    void OnTaskDescrSchedule();
    void OnComboOvertakeTxt(int combo);
    void OnGameCtrl();
    void OnHandleGameOver();
    void OnPop4Cloes();
    void OnTxt1CrashTween();
    void OnRoleTips(int kind);
    void OnTaoTuoTips();
    void OnScanProgress(float fill, bool show);
    void OnObsTips(int kind);
    void OnShowPoliceTask(bool show, int done, int level);

protected:
    void CollectControls() override;
    void OnButtonClick(const std::string& name) override;
    void KillTweens() override;

private:
    struct Controls;
    // The side bars' table row: panel, visual, text.
    enum SideBar { kOpposite = 0, kHighSpeed = 1, kCombo = 2 };

    void ApplyControlLayout();
    void RefreshRedDot();
    void ApplyHornAtOpen();
    void ApplyWheelieAtOpen();
    // The horn's rule of the open (time of day with the horn skill, else the coming level), used
    // by every layout; the wheelie is owned by its skill or the coming level. Never in a boss run.
    bool HornVisible() const;
    bool WheelieOwned() const;
    void SetTimerGradient(const eng::Color& top, const eng::Color& bottom);
    void MoveSideBar(SideBar bar, bool on);
    void SideBarIn(SideBar bar);
    void SideBarOut(SideBar bar);
    void ResetSideBars();
    void RunStartUi();
    void MissionIntro();
    void MissionProgressSetup(int missionType);
    void CheckStep5();
    void ControlChoiceGuide();
    void ShowNextTip();
    void ShowFloatingText(const ScorePopupInfo& info, bool coin);
    void ReportUeOut();
    void ShowGuide(GuideStepId step, eng::RectTransform* target);
    void SlideTopBarIn();

    eng::Routine CountdownRoutine(bool resume);
    eng::Routine CrashRoutine();
    eng::Routine ThunderRoutine();
    eng::Routine EscapeTipRoutine();

    std::unique_ptr<Controls> c;

    std::array<SideBarState, 3> sideStates{SideBarState::Outside, SideBarState::Outside, SideBarState::Outside};
    float sideColumnBaseY = 0;
    bool missionProgressLive = false;
    bool countdownReported = false;
    bool timerWarning = false;
    bool timerWarningWas = false;
    eng::Color savedTop{1, 1, 1, 1};
    eng::Color savedBottom{1, 1, 1, 1};
    // The ambient light before the running thunder flash.
    eng::Color thunderAmbient{1, 1, 1, 1};
    bool poolReady = false;

    std::deque<int> tipQueue;
    bool tipShowing = false;
    int pendingCrash = 0;
    bool crashFlowRunning = false;
    bool respawn = false;
    eng::RoutineHandle crashRoutine;
    eng::RoutineHandle countdownRoutine;
    eng::RoutineHandle thunderRoutine;
    eng::RoutineHandle escapeTipRoutine;
    eng::Sequence missionBarSequence;
    eng::Sequence obsTipSequence;
    eng::Sequence roleTipSequence;
    eng::Sequence txt1Blink;
    eng::Tween policePanelTween;
    std::array<eng::Tween, 3> sideTweens;
};
