#pragma once
// How a screen's panel comes in and goes out; chosen per screen template.

enum class UIAnimType : int {
    None = 0,
    Center_Pop = 1,
    Left_Slider = 2,
    Right_Slider = 3,
    Top_Slider = 4,
    Down_Slider = 5,
    Alpha_Gradual = 6,
};
