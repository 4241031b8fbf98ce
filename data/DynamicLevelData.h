/*
 * A plain record of one generated level's settings, from mission and timing to roads, rewards and
 * traffic. D_Common keeps these in its dynamicLevelDatas map, and JsonFields lets the codec store
 * them nested inside that section. The finished values are saved, so a reload gives back the same
 * level without generating it again.
 */
#pragma once
// A generated career level, kept in the "COMMON" section so it stays the same once built.

#include "data/SaveJsonCodec.h"

#include <vector>

struct DynamicLevelData {
    int levelId = 0;
    // 0 checkpoints, 2 overtake target, others from the template.
    int missionType = 0;
    int levelTime = 0;
    // Kilometres.
    float levelDistance = 0;
    int addTimerPoint = 0;
    int addTimer = 0;
    int targetCount = 0;
    int sceneID = 0;
    int weatherID = 0;
    bool isTwoWay = false;
    // Empty in a new record, so check the size before indexing.
    std::vector<int> roads;
    int safeSpedd = 0;
    int firstCoinReward = 0;
    int gemRemainTime = 0;
    float aiSpwanCD = 0;
    float aiSpwanCDmin = 0;
    std::vector<int> aiCar;

    // A member left out of this list lives only in memory and is back at its default after a
    // reload.
    static constexpr auto JsonFields() {
        using D = DynamicLevelData;
        using SaveJson::Field;
        return std::tuple{Field("levelId", &D::levelId),
                          Field("missionType", &D::missionType),
                          Field("levelTime", &D::levelTime),
                          Field("levelDistance", &D::levelDistance),
                          Field("addTimerPoint", &D::addTimerPoint),
                          Field("addTimer", &D::addTimer),
                          Field("targetCount", &D::targetCount),
                          Field("sceneID", &D::sceneID),
                          Field("weatherID", &D::weatherID),
                          Field("isTwoWay", &D::isTwoWay),
                          Field("roads", &D::roads),
                          Field("safeSpedd", &D::safeSpedd),
                          Field("firstCoinReward", &D::firstCoinReward),
                          Field("gemRemainTime", &D::gemRemainTime),
                          Field("aiSpwanCD", &D::aiSpwanCD),
                          Field("aiSpwanCDmin", &D::aiSpwanCDmin),
                          Field("aiCar", &D::aiCar)};
    }
};
