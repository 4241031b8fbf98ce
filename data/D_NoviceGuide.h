#pragma once
// The "GUIDE" section: which novice-guide steps are done (the flag names do not match the step
// names one to one; the guide decides which step sets which).

#include "data/SaveJsonCodec.h"

struct D_NoviceGuide {
    bool noviceGuide = true;
    bool step1 = false;
    bool step2 = false;
    bool step3 = false;
    bool step4 = false;
    bool step5 = false;
    bool step6 = false;
    bool step8_1 = false;
    bool step8_2 = false;
    bool step8_3 = false;
    bool step9 = false;
    // Cleared on every new login day.
    bool step10 = false;

    static constexpr auto JsonFields() {
        using G = D_NoviceGuide;
        using SaveJson::Field;
        return std::tuple{Field("noviceGuide", &G::noviceGuide), Field("step1", &G::step1), Field("step2", &G::step2),
                          Field("step3", &G::step3),             Field("step4", &G::step4), Field("step5", &G::step5),
                          Field("step6", &G::step6),             Field("step8_1", &G::step8_1),
                          Field("step8_2", &G::step8_2),         Field("step8_3", &G::step8_3),
                          Field("step9", &G::step9),             Field("step10", &G::step10)};
    }
};
