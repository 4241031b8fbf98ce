/*
 * Routes a HUD button's pointer events to PlayerInputSys according to btnType. A press on a
 * steering, gas or horn button also completes the guide step waiting for it. Steering, gas and
 * brake hold until the matching release, while the horn and wheelie act on the press alone.
 */
#include "gameplay/input/UIPointEventTrigger.h"

#include "data/PlayerDataStore.h"
#include "engine/time/Time.h"
#include "gameplay/input/PlayerInputSys.h"
#include "gameplay/run/RunSeams.h"

namespace {

// The GUIDE flag is unset and the guide stands at `step`: the press completes it.
bool GuideWaitsFor(bool D_NoviceGuide::*flag, GuideStepId step) {
    // Without a guide record the flag counts as unset, and the current step alone decides.
    const D_NoviceGuide* guide = PlayerDataStore::Instance().DNoviceGuide.get();
    if (guide && guide->*flag) return false;
    return RunSeams::CurrentGuideStep() == step;
}

}  // namespace

void UIPointEventTrigger::OnPointerDown(eng::PointerEventData&) { PointerDown(); }
void UIPointEventTrigger::OnPointerUp(eng::PointerEventData&) { PointerUp(); }

void UIPointEventTrigger::PointerDown() {
    PlayerInputSys& input = PlayerInputSys::Instance();
    switch (btnType) {
        case TouchButtonType::LeftSteer_Btn:
        case TouchButtonType::RightSteer_Btn:
            if (btnType == TouchButtonType::LeftSteer_Btn) {
                input.PressLeft();
            } else {
                input.PressRight();
            }
            // Step2 and Step3 share the flag step1, so the flag's number does not tell the step.
            // Time returns to normal speed here only when the press completes the step, which
            // leaves other time scales alone.
            if (GuideWaitsFor(&D_NoviceGuide::step1, GuideStepId::Step2)) {
                RunSeams::CompleteGuideStep(GuideStepId::Step2);
                eng::Time::SetTimeScale(1);
            }
            break;
        case TouchButtonType::Throttle_Btn:
            if (GuideWaitsFor(&D_NoviceGuide::step1, GuideStepId::Step3)) RunSeams::CompleteGuideStep(GuideStepId::Step3);
            input.PressThrottleButton();
            break;
        case TouchButtonType::Brake_Btn:
            input.PressBrakeButton();
            break;
        case TouchButtonType::Horn_Btn:
            // The horn is a toggle: the first press sounds it, the second stops it, and lifting
            // the finger has no effect.
            hornOn = !hornOn;
            if (hornOn) {
                if (GuideWaitsFor(&D_NoviceGuide::step5, GuideStepId::Step5)) RunSeams::CompleteGuideStep(GuideStepId::Step5);
                input.HornDown();
            } else {
                input.HornUp();
            }
            break;
        case TouchButtonType::Wheelie_Btn:
            input.Wheelie();
            break;
        case TouchButtonType::None:
            break;
    }
}

void UIPointEventTrigger::PointerUp() {
    PlayerInputSys& input = PlayerInputSys::Instance();
    switch (btnType) {
        case TouchButtonType::LeftSteer_Btn: input.ReleaseLeft(); break;
        case TouchButtonType::RightSteer_Btn: input.ReleaseRight(); break;
        case TouchButtonType::Throttle_Btn: input.ReleaseThrottleButton(); break;
        case TouchButtonType::Brake_Btn: input.ReleaseBrakeButton(); break;
        // The horn and wheelie have nothing to release.
        default: break;
    }
}
