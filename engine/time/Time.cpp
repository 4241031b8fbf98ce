#include "engine/time/Time.h"

namespace eng {

void Time::Reset() {
    delta = unscaledDelta = 0;
    fixedDelta = kFixedStep;
    scale = 1;
    scaledTime = unscaledTime = fixedTime = 0;
    frame = 0;
    inFixedStep = false;
}

}  // namespace eng
