#pragma once
// The views of the top bar: which buttons and counters it shows over the menus.

enum class TopBarView : int {
    MainView = 0,
    GameModePanel = 1,
    StoreView = 2,
    StoreGaiZao = 3,
    LocationAndTimeofDayPanel = 4,
};
