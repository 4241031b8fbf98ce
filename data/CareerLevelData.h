/*
 * Ties each JSON key to its member; the key strings are the stored format, so a renamed key no
 * longer matches text saved earlier.
 */
#pragma once
// A career level's result in the "PLAYER" section.

#include "data/SaveJsonCodec.h"

struct CareerLevelData {
    int lvID = 0;
    float highScore = 0;
    bool isGetLeadReward = false;

    static constexpr auto JsonFields() {
        return std::tuple{SaveJson::Field("lvID", &CareerLevelData::lvID),
                          SaveJson::Field("highScore", &CareerLevelData::highScore),
                          SaveJson::Field("isGetLeadReward", &CareerLevelData::isGetLeadReward)};
    }
};
