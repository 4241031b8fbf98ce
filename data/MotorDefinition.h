#pragma once
// One motorbike as the game uses it: a copy of its motorbike-table row.

#include <string>
#include <vector>

struct MotorDefinition {
    int id = 0;
    std::string namer;
    // Names of the bike's object template and of its picture in the motorbike atlas.
    std::string template_1;
    std::string template_2;
    // -1: never sold (a reward bike).
    int price = 0;
    int baseUpgradePrice = 0;
    float storeMax = 0;
    float powerBase = 0;
    int powerUpgradeMax = 0;
    float handlingBase = 0;
    float brakingBase = 0;
    std::vector<float> defaultPixel;
    std::string defaultColor;
    float baseSpeed = 0;
    int tier = 0;
    float baseLevelTime = 0;
    float levelTimeIncrease = 0;
    float levelTimeMax = 0;
    int levelTimeTemplate = 0;
    int usedLevel = 0;
    float baseDifficultly = 0;
    int difficultlyTemplate = 0;
};
