#pragma once
// The main menu's queue of start-up popups (sign-in, offer), which the game manager fills and
// starts once the menu scene is ready, and which an offer popup advances when it closes.
// Implemented by the main-menu screen; callers reach it by dynamic_cast from the opened BaseUI,
// and a screen that does not implement it is logged and skipped.

class IStartupPopups {
public:
    virtual ~IStartupPopups() = default;
    virtual void EnqueueStartupPopups() = 0;
    // Shows one queued popup, if any.
    virtual void ShowNextPopup() = 0;
};
