#pragma once
// The plain switch behind the HUD's auto-ride button. The agent that rides comes later; until it
// exists the switch only keeps its state.

class AutoDriveToggle {
public:
    bool ai_open = false;

    // Flips ai_open (and hands it to the rider's agent once there is one); answers the new state.
    bool Toggle();
};
