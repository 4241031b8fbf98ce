#pragma once
// One career level as the game plays it.

#include <vector>

struct CareerLevelDefinition {
    int id = 0;  // level index, 0-based
    bool isTwoWay = false;
    int sceneID = 0;
    int weatherID = 0;
    int MissionType = 0;
    float taskDis = 0;  // kilometres
    int addTimerPoint = 0;
    int addTimer = 0;
    int originTimerCount = 0;
    int targetCount = 0;
    int firstCoinReward = 0;
    int coinReward = 0;
    int leadReward = 0;
    int leadTime = 0;
    float aiSpwanCD = 0;
    float aiSpwanCDmin = 0;
    std::vector<int> aiCar;
    float safeSpedd = 0;
    std::vector<int> roads;
    // Seconds taken off past the end of the table, and the share of it applied: 0 until the
    // player has failed the level, then 1, or 0.5 after three failures in a row.
    int timerCountReduceTime = 0;
    float timerFactor = 0;

    int timerCount() const { return originTimerCount - static_cast<int>(timerFactor * float(timerCountReduceTime)); }
};
