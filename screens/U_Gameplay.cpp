#include "screens/U_Gameplay.h"

#include "core/ObjectsPool.h"
#include "data/PoliceRoleTips_SO.h"
#include "gameplay/run/ScorePopupInfo.h"

struct U_Gameplay::Controls {};

void U_Gameplay::Awake() { BaseUI::Awake(); }
void U_Gameplay::OnEnable() { BaseUI::OnEnable(); }
void U_Gameplay::OnDisable() {}
void U_Gameplay::OnDestroy() { BaseUI::OnDestroy(); }
void U_Gameplay::Open(const UIArgs& args) { BaseUI::Open(args); }
void U_Gameplay::Close(bool) { BaseUI::Close(true); }
void U_Gameplay::ShowPauseButton() {}
void U_Gameplay::ShowGuideStep3() {}
void U_Gameplay::FinishPoliceEscape() {}
void U_Gameplay::PlayThunderFlash() {}
void U_Gameplay::OnMotoCurrentSpeed(float) {}
void U_Gameplay::OnMotoDistanceTraveled(float) {}
void U_Gameplay::OnMotoWheelieSlider(float) {}
void U_Gameplay::OnResetGame() {}
void U_Gameplay::OnGameTimerCount(float) {}
void U_Gameplay::OnGameScore(const std::string&) {}
void U_Gameplay::OnShowDead(bool) {}
void U_Gameplay::OnGameReadyCompleted(bool) {}
void U_Gameplay::OnAddScore(const ScorePopupInfo&) {}
void U_Gameplay::OnAddCoin(const ScorePopupInfo&) {}
void U_Gameplay::OnShowPoliceProgress(bool, bool) {}
void U_Gameplay::OnUpdateBikeGameDistanceData(float, float) {}
void U_Gameplay::OnUpdatePoliceGameDistanceData(float) {}
void U_Gameplay::OnOppositeLaneTimer(bool) {}
void U_Gameplay::OnGameDistanceFlag(int) {}
void U_Gameplay::OnUpdateBossHpBar(int, int) {}
void U_Gameplay::OnUpdatePlayerHpBar(int) {}
void U_Gameplay::OnWayHighTimer(bool) {}
void U_Gameplay::OnTaskDescrSchedule() {}
void U_Gameplay::OnComboOvertakeTxt(int) {}
void U_Gameplay::OnGameCtrl() {}
void U_Gameplay::OnHandleGameOver() {}
void U_Gameplay::OnPop4Cloes() {}
void U_Gameplay::OnTxt1CrashTween() {}
void U_Gameplay::OnRoleTips(int) {}
void U_Gameplay::OnTaoTuoTips() {}
void U_Gameplay::OnScanProgress(float, bool) {}
void U_Gameplay::OnObsTips(int) {}
void U_Gameplay::OnShowPoliceTask(bool, int, int) {}
void U_Gameplay::CollectControls() { BaseUI::CollectControls(); }
void U_Gameplay::OnButtonClick(const std::string&) {}
void U_Gameplay::KillTweens() { BaseUI::KillTweens(); }
U_Gameplay::U_Gameplay() = default;
U_Gameplay::~U_Gameplay() = default;
