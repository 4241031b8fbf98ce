#pragma once
// The novice guide's step operations the menus call (show a step on a button, count and complete
// the upgrade step). The guide binds itself here (Bind, and Unbind before it goes away); unbound,
// the calls do nothing, so the menus work without a guide. Main thread only; owns nothing.

#include "data/GuideStep.h"

#include <string>

namespace eng {
class Transform;
}

class IGuideSteps {
public:
    virtual ~IGuideSteps() = default;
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
