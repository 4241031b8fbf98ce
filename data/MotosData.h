#pragma once
// One owned motorbike in the "PLAYER" section.

#include "data/SaveJsonCodec.h"

#include <string>
#include <vector>

struct MotosData {
    int motoID = 0;
    int upLevel = 0;
    // The picked point on the garage's colour wheel.
    float pixelColor_x = 180;
    float pixelColor_y = 180;
    std::string defaultColor = "#ffffff";
    // Decal id per slot, -1 for none.
    std::vector<int> decals = {-1, -1, -1, -1};

    static constexpr auto JsonFields() {
        return std::tuple{SaveJson::Field("motoID", &MotosData::motoID), SaveJson::Field("upLevel", &MotosData::upLevel),
                          SaveJson::Field("pixelColor_x", &MotosData::pixelColor_x),
                          SaveJson::Field("pixelColor_y", &MotosData::pixelColor_y),
                          SaveJson::Field("defaultColor", &MotosData::defaultColor),
                          SaveJson::Field("decals", &MotosData::decals)};
    }
};
