#pragma once
// The screen shown while the game scene loads: a simulated bar that creeps while the scene and
// the remote configuration load, fills once the game manager reports completion, applies a new
// player's first control mode and then lets the run begin ("OnGameReadyCompleted_Event").

#include "core/BaseUI.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

class U_ProgressBar;

class U_Loading : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Loading";
    static constexpr float kStepTime = 0.02f;
    static constexpr float kCreepMaximum = 0.9f;
    static constexpr float kRemoteStep = 0.001f;
    static constexpr float kCreepStep = 0.005f;
    static constexpr float kFillStep = 0.06f;

    // The game manager raised "progressComplete_Event".
    bool complete = false;
    // Upper bound of the shown value.
    float maximum = kCreepMaximum;
    // Shown progress.
    float value = 0;
    // On the child "LProgressBar", looked up at creation.
    eng::Ref<U_ProgressBar> bar;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Open(const UIArgs& args) override;

private:
    void OnProgressComplete();
    void OnConnectingStartServer();
    eng::Routine ProgressRoutine();
    void ShowValue();
    void Finish();

    eng::RoutineHandle progressRoutine;
};
