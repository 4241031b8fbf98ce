#pragma once
// What the game manager calls on the mode-selection screen once it has opened: put the top bar
// in the given view (and show what that view brings with it). Implemented by the mode-selection
// screen; reached by dynamic_cast from the opened BaseUI, logged and skipped when missing.

#include "screens/TopBarView.h"

class IModeSelectTopBar {
public:
    virtual ~IModeSelectTopBar() = default;
    virtual void SetTopBarState(TopBarView view) = 0;
};
