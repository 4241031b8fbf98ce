#pragma once
// Career mission kinds, as the level table stores them.

enum class MissionType { Finish_in_Time = 0, Y_Overtakes_in_X_Secs = 1, Y_MaxCombo_in_X_Secs = 2, Y_Distance_in_X_Secs = 3 };
