#pragma once
// Switches the top bar between its views. Implemented by the top-bar screen; callers reach it by
// dynamic_cast from the opened BaseUI, and a screen that does not implement it is logged and
// skipped.

#include "screens/TopBarView.h"

class ITopBarView {
public:
    virtual ~ITopBarView() = default;
    virtual void SetView(TopBarView view) = 0;
};
