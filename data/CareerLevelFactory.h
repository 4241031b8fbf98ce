#pragma once
// Career levels by index: from the level table of the remote test group (cycling through its last
// 30 rows past the end, with a shorter timer each lap, and the remote per-level overrides), or in
// test group 1 from the generator, which builds each level from the default bike and the template
// rows and keeps it in the "COMMON" section.

#include "data/CareerLevelDefinition.h"

struct D_Common;
struct DynamicLevelData;
struct MotorDefinition;

class CareerLevelFactory {
public:
    // A negative index means the player's current career level.
    static CareerLevelDefinition GetLevel(int index);
    // After a career run of a generated level: the adaptive counters move.
    static void OnDynamicLevelFinished(int index);
    // After a purchase: a bike of at least the default's tier becomes the generator's default.
    static void OnMotorBought(int motoId);

    // Table row id for a level index, given the CareerLevel_1 row count n.
    static int RowIdFor(int index, int rowCount);
    // Empties the level cache; the test harness does it between engines.
    static void Clear();

    // The generator's steps for level L. False (logged) when the bike's difficulty template is
    // missing; row 20002's range stands in, so the level is built all the same.
    static bool BuildDynamicLevel(int index, const MotorDefinition& moto, D_Common& common, DynamicLevelData& level);
};
