/*
 * Reads the level columns of one table row, under keys spelled like the members. The items of the
 * CareerLevel_1, CareerLevel_e and CareerLevelnew tables inherit this method, so a column added
 * here applies to them too. The row's id is not among these columns.
 */
#include "data/CareerLevelExcelData.h"

void CareerLevelExcelItem::Read(TableReader& r) {
    r.Read("isTwoWay", isTwoWay);
    r.Read("way_descr", way_descr);
    r.Read("sceneID", sceneID);
    r.Read("scene_descr", scene_descr);
    r.Read("weatherID", weatherID);
    r.Read("weather_descr", weather_descr);
    r.Read("MissionType", MissionType);
    r.Read("taskDis", taskDis);
    r.Read("addTimerPoint", addTimerPoint);
    r.Read("addTimer", addTimer);
    r.Read("timerCount", timerCount);
    r.Read("targetCount", targetCount);
    r.Read("firstCoinReward", firstCoinReward);
    r.Read("coinReward", coinReward);
    r.Read("leadReward", leadReward);
    r.Read("leadTime", leadTime);
    r.Read("aiSpwanCD", aiSpwanCD);
    r.Read("aiSpwanCDmin", aiSpwanCDmin);
    r.Read("aiCar", aiCar);
    r.Read("safeSpedd", safeSpedd);
    r.Read("roads", roads);
    r.Read("hasWeatherEffects", hasWeatherEffects);
    r.Read("isThunder", isThunder);
}
