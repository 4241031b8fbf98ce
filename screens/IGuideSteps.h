#pragma once
// What the HUD and the menus ask of the novice guide beyond the run's seam: show a step on a
// target, count and complete steps, and the guide's run-time counters. The guide binds itself here
// (Bind, and Unbind before it goes away). Unbound, no step is shown, the calls do nothing and the
// counters read 0/false, so every screen works without a guide (the store takes its normal route).
// Main thread only; owns nothing.

#include "data/GuideStep.h"

namespace eng {
class Transform;
}

class IGuideSteps {
public:
    virtual ~IGuideSteps() = default;
    // Shows a guide step pointing at target (a button's rect; null: the guide finds its own).
    virtual void ShowStep(GuideStepId step, eng::Transform* target) = 0;
    // How many times step one has been completed.
    virtual int StepOneCount() const = 0;
    // The guide's run-time flags for steps 4 and 6 (shown this session).
    virtual bool RuntimeStep4() const = 0;
    virtual bool RuntimeStep6() const = 0;
    // The garage steps' counter (Step2_1 to Step2_3 counted this session): the store follows the
    // guide's route while it reads 1 (show the upgrade step), 2 (after an upgrade) or 3 (start).
    virtual int Step2Count() const = 0;
    // One garage step counted: it becomes the current step and the counter goes up by one.
    virtual void CountStep2(GuideStepId step) = 0;
    virtual void CompleteStep(GuideStepId step) = 0;

    static IGuideSteps* Get() { return bound; }
    static void Bind(IGuideSteps* impl) { bound = impl; }
    static void Unbind(IGuideSteps* impl) {
        if (bound == impl) bound = nullptr;
    }

private:
    static inline IGuideSteps* bound = nullptr;
};
