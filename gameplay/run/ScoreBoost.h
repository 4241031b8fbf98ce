#pragma once
// The score boost of one physics step: none, one of fast/opposite, both, or wheeling.

enum class ScoreBoost { None = 0, One = 1, Two = 2, Wheelie = 3 };
