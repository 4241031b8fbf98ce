#pragma once
// Save sections as a player deep in the game has them. Shared by the mutation test, the fuzz
// corpus and anything else that needs late-game records.

#include "data/D_Common.h"
#include "data/D_NoviceGuide.h"
#include "data/D_Player.h"

namespace sectionsamples {

struct LateGame {
    D_Player player;
    D_Common common;
    D_NoviceGuide guide;
};

inline LateGame MakeLateGame() {
    LateGame s;
    D_Player& p = s.player;
    p.namer = "rider";
    p.coin = 123456;
    for (int id = 0; id < 12; ++id) p.motos.push_back(MotosData{id, id % 6, 12.5f, 200, "#a1b2c3", {id, -1, 3, -1}});
    p.motoHands = {0, 1, 2};
    for (int lv = 0; lv < 20; ++lv) p.unlockCareerLevel.push_back({lv, 1000.5f * float(lv), lv % 2 == 0});
    p.careerLevelCompleted = {{59, 2}, {60, 0}};
    D_Common& c = s.common;
    c.signInData = SignInData{3, 1798588800, 4};
    for (int lv = 0; lv < 8; ++lv) {
        DynamicLevelData& d = c.dynamicLevelDatas[lv];
        d.levelId = lv;
        d.levelDistance = 2.25f;
        d.roads = {100, 101, 102};
        d.aiCar = {0, 1, 2, 3};
    }
    c.waysIndexFlag = {{1, 2}, {4, 0}};
    s.guide.step4 = true;
    return s;
}

}  // namespace sectionsamples
