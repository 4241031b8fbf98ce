/*
 * Fills one motorbike row, each field from the column of the same name. MotorProperties_eExcelItem
 * inherits this Read, so a column added or renamed here changes what is expected of both motorbike
 * tables. The key strings, not the C++ names, are what must match the data.
 */
#include "data/MotorPropertiesExcelData.h"

void MotorPropertiesExcelItem::Read(TableReader& r) {
    r.Read("namer", namer);
    r.Read("template_1", template_1);
    r.Read("template_2", template_2);
    r.Read("price", price);
    r.Read("baseUpgradePrice", baseUpgradePrice);
    r.Read("storeMax", storeMax);
    r.Read("powerBase", powerBase);
    r.Read("powerUpgradeMax", powerUpgradeMax);
    r.Read("handlingBase", handlingBase);
    r.Read("brakingBase", brakingBase);
    r.Read("defaultPixel", defaultPixel);
    r.Read("defaultColor", defaultColor);
    r.Read("baseSpeed", baseSpeed);
    r.Read("tier", tier);
    r.Read("baseLevelTime", baseLevelTime);
    r.Read("levelTimeIncrease", levelTimeIncrease);
    r.Read("levelTimeMax", levelTimeMax);
    r.Read("levelTimeTemplate", levelTimeTemplate);
    r.Read("usedLevel", usedLevel);
    r.Read("baseDifficultly", baseDifficultly);
    r.Read("difficultlyTemplate", difficultlyTemplate);
}
