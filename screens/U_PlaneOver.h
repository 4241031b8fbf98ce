#pragma once
// The scanning plane caught the rider: the run is marked finished and paused at once, and after
// 2.5 s of real time (or at "nextBtn") FinishRun hands the run end to the HUD. FinishRun runs
// once per popup.

#include "core/BaseUI.h"

#include <string>

class U_PlaneOver : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_PlaneOver";
    static constexpr float kFinishDelay = 2.5f;

    void Awake() override;
    void Open(const UIArgs& args) override;
    void Update() override;

    void FinishRun();

protected:
    void OnButtonClick(const std::string& name) override;

private:
    // Real seconds left before FinishRun; below 0 when nothing is pending.
    float finishTimer = -1;
    bool finished = false;
};
