#include "gameplay/run/SceneGameCtrol.h"

#include "gameplay/run/RunSeams.h"

void SceneGameCtrol::SetPaused(bool, bool) {}
void SceneGameCtrol::SetRunning(bool, bool) {}
void SceneGameCtrol::ToggleAutoDrive(const std::function<void(bool)>& callback) {
    bool on = autoDrive.Toggle();
    if (callback) callback(on);
}
void SceneGameCtrol::PlayHonk(TrafficKind) {}
void SceneGameCtrol::SetLoopSound(bool) {}
void SceneGameCtrol::SetAmbientScale(float) {}
void SceneGameCtrol::SetSunColorScale(float) {}
float SceneGameCtrol::GetNextObstacleZ() const {
    return -1;
}
void SceneGameCtrol::Cleanup() {}
void SceneGameCtrol::ShowTimeTrialGuideOnce() {}
void SceneGameCtrol::ShowBossGuideOnce() {}
void SceneGameCtrol::SetChaseSoundsMuted(bool) {}
void SceneGameCtrol::OnOvertake(bool) {}
void SceneGameCtrol::ResetMission() {}
void SceneGameCtrol::ReportMissionProgress(int) {}
void SceneGameCtrol::OnRevive(bool) {}
void SceneGameCtrol::ApplyCrashPenalty() {}
void SceneGameCtrol::GameOver() {}
void SceneGameCtrol::ChangeBossHp(int) {}
void SceneGameCtrol::EndBossRun(bool, bool) {}
void SceneGameCtrol::UpdateBossTimer(float) {}
void SceneGameCtrol::StoreRunResults() {}
void SceneGameCtrol::SaveRecords() {}
void SceneGameCtrol::SetupWeather() {}
void SceneGameCtrol::SetSunPitch() {}
void SceneGameCtrol::SetupPostProcessing() {}
void SceneGameCtrol::SetupBend() {}
void SceneGameCtrol::DrawSkyboxSpin() {}
void SceneGameCtrol::LoadSpeedLines() {}
void SceneGameCtrol::UpdateSpeedLines(float, float, float) {}
void SceneGameCtrol::SpinSkybox(float) {}
void SceneGameCtrol::TryBeginRun() {}
void SceneGameCtrol::Awake() {
    RegisterInstance();
}
void SceneGameCtrol::OnEnable() {}
void SceneGameCtrol::OnDisable() {}
void SceneGameCtrol::OnDestroy() {}
void SceneGameCtrol::Update() {}
void SceneGameCtrol::FixedUpdate() {}
eng::Routine SceneGameCtrol::RunStartRoutine() {
    co_return;
}
eng::Routine SceneGameCtrol::SpawnPlayer() {
    co_return;
}
eng::Routine SceneGameCtrol::BendRoadRoutine() {
    co_return;
}
eng::Routine SceneGameCtrol::ResumeCountdown(bool) {
    co_return;
}
void SceneGameCtrol::StepLoop(float) {}
void SceneGameCtrol::StepBend(float) {}
void SceneGameCtrol::MissionStep(float) {}
void SceneGameCtrol::ComboUpkeep(float, bool, float) {}
void SceneGameCtrol::BuildCheckpoints() {}
void SceneGameCtrol::OnGameReadyCompleted() {}
