#pragma once
// Payload of "AddScore_Event" and "AddCoin_Event": what the HUD's score popup shows and where.

#include "engine/math/Math.h"

#include <string>
#include <utility>

struct ScorePopupInfo {
    eng::Color color{1, 1, 1, 1};
    std::string txt;
    // 0: the overtaken car was left of the motorbike, 1: right of it or level, 2: centre.
    int l_r_c = 1;
    bool startAtBottom = false;

    ScorePopupInfo() = default;
    ScorePopupInfo(float r, float g, float b, float a, std::string text, int lrc, bool bottom)
        : color{r, g, b, a}, txt(std::move(text)), l_r_c(lrc), startAtBottom(bottom) {}
};
