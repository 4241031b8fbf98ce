#pragma once
// The canvas layers a screen can open on. Each is a child of the canvas ("TOP", "MIDDLE",
// "BOTTOM", "SYSTEM"); their child order fixes which draws above which. None, and any other
// value, means the canvas itself.

enum class UILayer : int { None = 0, Top = 1, Mid = 2, Bot = 3, System = 4 };
