#pragma once
// What the HUD asks of the novice guide beyond the run's seam (current step, complete): show a
// step on a target rectangle, and the guide's run-time counters. The guide binds itself here
// (Bind, and Unbind before it goes away). Unbound, no step is shown and the counters read 0/false.
// Main thread only; the slot owns nothing.

#include "data/GuideStep.h"

namespace eng {
class RectTransform;
// The novice guide's step operations the menus call (show a step on a button, count and complete
// the upgrade step). The guide binds itself here (Bind, and Unbind before it goes away); unbound,
// the calls do nothing, so the menus work without a guide. Main thread only; owns nothing.


#include <string>

class Transform;
}

class IGuideSteps {
public:
    virtual ~IGuideSteps() = default;
    // Shows a guide step pointing at target (null: the guide finds its own target).
    virtual void ShowStep(GuideStepId step, eng::RectTransform* target) = 0;
    // How many times step one has been completed.
    virtual int StepOneCount() const = 0;
    // The guide's run-time flags for steps 4 and 6 (shown this session).
    virtual bool RuntimeStep4() const = 0;
    virtual bool RuntimeStep6() const = 0;
    virtual void ShowStep(GuideStepId step, eng::Transform* target) = 0;
    virtual void CountStep2() = 0;
    virtual void CompleteStep(GuideStepId step) = 0;

    static IGuideSteps* Get() { return bound; }
    static void Bind(IGuideSteps* impl) { bound = impl; }
    static void Unbind(IGuideSteps* impl) {
        if (bound == impl) bound = nullptr;
    }

private:
    static inline IGuideSteps* bound = nullptr;
};
