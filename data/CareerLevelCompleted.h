#pragma once
// A career level's failure streak in the "PLAYER" section. "isFaill" is written for readers of
// the text and ignored when read back.

#include "data/SaveJsonCodec.h"

struct CareerLevelCompleted {
    int lvID = 0;
    int continueFailCount = 0;

    bool isFaill() const { return continueFailCount > 0; }

    static constexpr auto JsonFields() {
        return std::tuple{SaveJson::Field("lvID", &CareerLevelCompleted::lvID),
                          SaveJson::Field("continueFailCount", &CareerLevelCompleted::continueFailCount),
                          SaveJson::Getter("isFaill", &CareerLevelCompleted::isFaill)};
    }
};
