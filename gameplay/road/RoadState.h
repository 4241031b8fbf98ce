#pragma once
// Which kind of road piece the assembly places next.

enum class RoadState { Starting = 0, Inner = 1, Ending = 2 };
