/*
 * Tells UIPointEventTrigger which button it stands on; None does nothing.
 */
#pragma once

enum class TouchButtonType { None = 0, LeftSteer_Btn = 1, RightSteer_Btn = 2, Throttle_Btn = 3, Brake_Btn = 4, Horn_Btn = 5, Wheelie_Btn = 6 };
