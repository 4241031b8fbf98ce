#pragma once
// Motorbike definitions by id, from the motorbike table ("_e" variant when the remote
// configuration's rc_e is 1), cached for the life of the app.

#include "data/MotorDefinition.h"

class MotorTable {
public:
    // A bike the table lacks (a data error) answers a definition with only the id set, logged,
    // and is not cached, so fixed data is read again.
    static MotorDefinition GetMotor(int id);
    static int GetMotorCount();
    // Empties the cache; the test harness does it between engines.
    static void Clear();
};
